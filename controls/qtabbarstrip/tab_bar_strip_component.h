#pragma once

#include "tab_record.h"

#include "hosting/component.h"

#include <QIcon>
#include <QPointer>

#include <memory>
#include <optional>

namespace hosting {
class ImageSource;
class MemberCall;
} // namespace hosting

namespace qtabbarstrip {

class TabBarPage;

// A tab strip built on Qt's QTabBar, answering the tab strip members by dispatch id
// (hosting/tab_strip_contract.h) and raising the click events through the site. The
// bar holds the tabs; this class names them, reads them and keeps the written style.
//
// QTabBar shows one row of tabs in the tab look only: at Rebuild, MultiLine, Buttons,
// FlatButtons and FlatSeparators are dropped, and read back as false from then on.
// Align and HotTrack are applied as written. Tabs show the pictures of an image list
// that offers them as a hosting::ImageSource.
class TabBarStripComponent final : public hosting::Component {
public:
    // Throws hosting::RuntimeError naming the key when a stored setting is missing or of
    // the wrong type.
    static std::shared_ptr<hosting::Component> create(const hosting::StoredSettings& settings,
                                                      const hosting::ComponentSite& site);

    TabBarStripComponent(const hosting::StoredSettings& settings,
                         const hosting::ComponentSite& site);
    ~TabBarStripComponent() override;
    TabBarStripComponent(const TabBarStripComponent&) = delete;
    TabBarStripComponent& operator=(const TabBarStripComponent&) = delete;

    QWidget* widget() const override;

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override;

private:
    struct Style {
        bool multiLine = false;
        bool flatButtons = false;
        bool buttons = false;
        bool hotTrack = false;
        bool flatSeparators = false;
        int align = 0;
    };

    int count() const;
    TabRecord record(int index) const;
    hosting::Variant readTab(hosting::DispId id, const hosting::MemberCall& call) const;
    hosting::Variant readClient(hosting::DispId id) const;
    hosting::Variant styleFlag(bool Style::*flag, const hosting::MemberCall& call);
    hosting::Variant align(const hosting::MemberCall& call);
    hosting::Variant imageList(const hosting::MemberCall& call);
    void addTab(const hosting::MemberCall& call);
    void removeTab(const hosting::MemberCall& call);
    void clearTabs();
    void rebuild();
    // The 0-based index of the tab an argument names; nullopt for the end.
    std::optional<int> namedTab(const hosting::MemberCall& call, std::size_t index,
                                const QString& what, bool endAllowed) const;
    std::optional<int> indexOfKey(const QString& key) const;
    std::optional<int> indexOfSerial(std::uint64_t serial) const;

    // The picture of the attached image list at the index; none when the list offers
    // no pictures or has none there.
    QIcon pictureOf(int imageIndex) const;
    void showPictures();

    void tabClicked(int index);
    void tabRightClicked();
    void raise(hosting::DispId event, std::span<const hosting::Variant> args);
    TabBarPage& page() const;

    hosting::EventSink* events_ = nullptr;
    Style written_; // read back at once; what Rebuild could not apply reads back off
    std::shared_ptr<hosting::Dispatch> imageList_;
    const hosting::ImageSource* pictures_ = nullptr; // inside imageList_, when it offers them
    std::uint64_t nextSerial_ = 1;
    QPointer<TabBarPage> page_;
};

} // namespace qtabbarstrip
