/*
 * Reads the strip's tabs, selection, style flags and image list by dispatch into plain values;
 * describe() turns all but the image list into text.
 */
#include "tests/reliability/strip_state.h"

#include "components/tab_strip.h"

namespace reliability {

StripState StripState::read(hosting::Dispatch& strip) {
    using namespace components::TabStripId;
    StripState state;
    // The strip numbers its tabs from 1, so the loop runs up to and including count.
    const std::int32_t count = strip.get(TabCount).toInt32();
    for (std::int32_t i = 1; i <= count; ++i)
        // One pass: a caption of "%1" must not be read as a place marker.
        state.tabs << QStringLiteral("%1/%2/%3/%4")
                          .arg(strip.get(TabText, {hosting::Variant::i4(i)}).toText(),
                               QString::number(
                                   strip.get(TabIcon, {hosting::Variant::i4(i)}).toInt32()),
                               strip.get(TabKey, {hosting::Variant::i4(i)}).toText(),
                               QString::number(
                                   strip.get(TabItemData, {hosting::Variant::i4(i)}).toInt32()));
    state.selected = strip.get(SelectedTab).toInt32();
    // The order of the flags fixes each digit's place, with the alignment last: MultiLine alone
    // with Align 2 gives 100002.
    for (hosting::DispId flag : {MultiLine, FlatButtons, Buttons, HotTrack, FlatSeparators})
        state.styles += strip.get(flag).toBool() ? QLatin1Char('1') : QLatin1Char('0');
    state.styles += QString::number(strip.get(Align).toInt32());
    const hosting::Variant images = strip.get(ImageList);
    // A value that is no object gives null. Otherwise the bare address is stored, which does not
    // keep the list alive.
    state.imageList = images.type() == hosting::VarType::Object ? images.toObject().get() : nullptr;
    return state;
}

QString StripState::describe() const {
    return QStringLiteral("tabs [%1], selected %2, styles %3")
        .arg(tabs.join(QStringLiteral(", ")), QString::number(selected), styles);
}

} // namespace reliability
