/*
 * Keeps the latest steps of a process in a ring inside a mapped file, and reads such a file back
 * as text. open() must come first; without it a Step does nothing. A Step takes the next sequence
 * number, fills the slot that number falls on and marks it Running; done(), called by hand or by
 * the destructor, marks it Done. Writer and reader share the raw Layout, so both must agree on its
 * sizes and padding.
 */
#include "call_journal.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace conformance::journal {

namespace {

// A ring of the latest steps: the crash that matters is near its end.
constexpr std::size_t SlotCount = 48;
constexpr std::size_t TextSize = 240;
constexpr char Magic[8] = {'c', 'a', 'l', 'l', 'j', 'r', 'n', '1'};

enum class State : std::uint32_t { Free, Running, Done };

struct Slot {
    std::uint64_t sequence;
    State state;
    char text[TextSize];
};

struct Layout {
    char magic[8];
    std::uint64_t next; // the sequence number of the next step
    Slot ring[SlotCount];
};

struct Mapped {
    QFile file;
    Layout* layout = nullptr;
};

Mapped& mapped() {
    static Mapped journal;
    return journal;
}

void copyText(char* target, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::size_t length = std::min<std::size_t>(std::size_t(utf8.size()), TextSize - 1);
    std::memcpy(target, utf8.constData(), length);
    target[length] = '\0';
}

Slot* slotOf(std::uint64_t sequence) {
    Layout* layout = mapped().layout;
    if (!layout)
        return nullptr;
    // Sequence 50 falls on slot 2, as sequence 2 did before it. Once 48 later steps have begun,
    // the slot belongs to a newer step, and the number check keeps the old one from ending it.
    Slot& slot = layout->ring[sequence % SlotCount];
    return slot.sequence == sequence ? &slot : nullptr;
}

} // namespace

bool open(const QString& path) {
    Mapped& journal = mapped();
    journal.file.setFileName(path);
    // The file gets its full size before it is mapped, since touching mapped memory past the end
    // of a file faults.
    if (!journal.file.open(QIODevice::ReadWrite | QIODevice::Truncate) ||
        !journal.file.resize(qint64(sizeof(Layout))))
        return false;
    uchar* memory = journal.file.map(0, qint64(sizeof(Layout)));
    if (!memory)
        return false;
    journal.layout = reinterpret_cast<Layout*>(memory);
    std::memset(memory, 0, sizeof(Layout));
    std::memcpy(journal.layout->magic, Magic, sizeof Magic);
    return true;
}

bool isOpen() {
    return mapped().layout != nullptr;
}

Step::Step(const QString& what) {
    Layout* layout = mapped().layout;
    if (!layout)
        return;
    sequence_ = layout->next;
    Slot& slot = layout->ring[sequence_ % SlotCount];
    slot.state = State::Free;
    slot.sequence = sequence_;
    copyText(slot.text, what);
    // The text must be in place before the slot reads as Running, so the fence stops the compiler
    // from moving those writes past the mark. The number goes up last: until then read() stops
    // short of this step.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.state = State::Running;
    layout->next = sequence_ + 1;
    open_ = true;
}

Step::~Step() {
    if (open_)
        done(QString());
}

void Step::done(const QString& outcome) {
    if (!open_)
        return;
    open_ = false;
    Slot* slot = slotOf(sequence_);
    if (!slot)
        return;
    if (!outcome.isEmpty()) {
        const QString text = QString::fromUtf8(slot->text) + QLatin1Char(' ') + outcome;
        copyText(slot->text, text);
    }
    slot->state = State::Done;
}

QStringList read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (std::size_t(bytes.size()) < sizeof(Layout))
        return {};
    Layout layout;
    std::memcpy(&layout, bytes.constData(), sizeof(Layout));
    if (std::memcmp(layout.magic, Magic, sizeof Magic) != 0)
        return {};
    QStringList steps;
    // With next at 50 the ring holds steps 2 to 49, so the walk starts at 2.
    const std::uint64_t first = layout.next > SlotCount ? layout.next - SlotCount : 0;
    for (std::uint64_t sequence = first; sequence < layout.next; ++sequence) {
        const Slot& slot = layout.ring[sequence % SlotCount];
        if (slot.sequence != sequence || slot.state == State::Free)
            continue;
        const char* end = static_cast<const char*>(std::memchr(slot.text, '\0', TextSize));
        QString line = QString::fromUtf8(slot.text, end ? end - slot.text : qsizetype(TextSize));
        if (slot.state == State::Running)
            line += QStringLiteral("   <- unfinished");
        steps << line;
    }
    return steps;
}

} // namespace conformance::journal
