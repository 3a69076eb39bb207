#pragma once

#include "tab_record.h"

#include "hosting/component.h"

#include <QIcon>
#include <QPointer>

#include <memory>
#include <optional>

namespace rt {
class ImageSource;
class MemberCall;
} // namespace rt

namespace qtabbarstrip {

class TabBarPage;

// A tab strip built on Qt's QTabBar, answering the tab strip members by dispatch id
// (hosting/tab_strip_contract.h) and raising the click events through the site. The
// bar holds the tabs; this class names them, reads them and keeps the written style.
//
// QTabBar shows one row of tabs in the tab look only: at Rebuild, MultiLine, Buttons,
// FlatButtons and FlatSeparators are dropped, and read back as false from then on.
// Align and HotTrack are applied as written. Tabs show the pictures of an image list
// that offers them as an rt::ImageSource.
class TabBarStripComponent final : public rt::Component {
public:
    // Throws rt::RuntimeError naming the key when a stored setting is missing or of
    // the wrong type.
    static std::shared_ptr<rt::Component> create(const rt::StoredSettings& settings,
                                                 const rt::ComponentSite& site);

    TabBarStripComponent(const rt::StoredSettings& settings, const rt::ComponentSite& site);
    ~TabBarStripComponent() override;
    TabBarStripComponent(const TabBarStripComponent&) = delete;
    TabBarStripComponent& operator=(const TabBarStripComponent&) = delete;

    QWidget* widget() const override;

    rt::Variant invoke(rt::DispId id, rt::InvokeKind kind,
                       std::span<const rt::Variant> args) override;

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
    rt::Variant readTab(rt::DispId id, const rt::MemberCall& call) const;
    rt::Variant readClient(rt::DispId id) const;
    rt::Variant styleFlag(bool Style::*flag, const rt::MemberCall& call);
    rt::Variant align(const rt::MemberCall& call);
    rt::Variant imageList(const rt::MemberCall& call);
    void addTab(const rt::MemberCall& call);
    void removeTab(const rt::MemberCall& call);
    void clearTabs();
    void rebuild();
    // The 0-based index of the tab an argument names; nullopt for the end.
    std::optional<int> namedTab(const rt::MemberCall& call, std::size_t index, const QString& what,
                                bool endAllowed) const;
    std::optional<int> indexOfKey(const QString& key) const;
    std::optional<int> indexOfSerial(std::uint64_t serial) const;

    // The picture of the attached image list at the index; none when the list offers
    // no pictures or has none there.
    QIcon pictureOf(int imageIndex) const;
    void showPictures();

    void tabClicked(int index);
    void tabRightClicked();
    void raise(rt::DispId event, std::span<const rt::Variant> args);
    TabBarPage& page() const;

    rt::EventSink* events_ = nullptr;
    Style written_; // read back at once; what Rebuild could not apply reads back off
    std::shared_ptr<rt::Dispatch> imageList_;
    const rt::ImageSource* pictures_ = nullptr; // inside imageList_, when it offers them
    std::uint64_t nextSerial_ = 1;
    QPointer<TabBarPage> page_;
};

} // namespace qtabbarstrip
