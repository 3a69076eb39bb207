#pragma once

#include "tabstrip/tab_model.h"
#include "tabstrip/tab_style.h"

#include "hosting/component.h"
#include "hosting/image_source.h"
#include "hosting/member_call.h"
#include "hosting/tab_strip_settings.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace controls {

class TabStripWidget;

// The tab strip as a hosted component: its members by dispatch id (see
// hosting/tab_strip_contract.h), and its events through the site, raised from what the
// widget reports the user did. Style members read back at once and show at Rebuild; tab
// changes show at once.
class TabStripComponent final : public hosting::Component {
public:
    // Throws hosting::RuntimeError naming the key when a stored setting is missing or of
    // the wrong type.
    static std::shared_ptr<hosting::Component> create(const hosting::StoredSettings& settings,
                                                      const hosting::ComponentSite& site);

    TabStripComponent(const hosting::TabStripSettings& settings,
                      const hosting::ComponentSite& site);
    ~TabStripComponent() override;
    TabStripComponent(const TabStripComponent&) = delete;
    TabStripComponent& operator=(const TabStripComponent&) = delete;

    QWidget* widget() const override;
    TabStripWidget* stripWidget() const;

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override;

private:
    hosting::Variant readTab(hosting::DispId id, const hosting::MemberCall& args) const;
    hosting::Variant readClient(hosting::DispId id) const;
    hosting::Variant styleFlag(bool TabStyle::*flag, const hosting::MemberCall& args);
    hosting::Variant align(const hosting::MemberCall& args);
    hosting::Variant imageList(const hosting::MemberCall& args);
    void addTab(const hosting::MemberCall& args);
    void removeTab(const hosting::MemberCall& args);
    // A tab named by -1 (only where `endAllowed`), a 1-based position or a key.
    std::optional<int> namedTab(const hosting::MemberCall& args, std::size_t index,
                                const QString& what, bool endAllowed) const;
    void tabsChanged();

    // What the user did on the widget, turned into the click events.
    void clickTab(int index);
    void keyToTab(int index);
    void raise(hosting::DispId event, std::span<const hosting::Variant> args);

    hosting::EventSink* events_ = nullptr;
    TabModel model_;
    TabStyle written_; // as the style members last set it; shown from Rebuild on
    std::shared_ptr<hosting::Dispatch> imageListObject_;
    // The attached object's pictures, when it offers any.
    const hosting::ImageSource* pictures_ = nullptr;
    QPointer<TabStripWidget> widget_;
};

} // namespace controls
