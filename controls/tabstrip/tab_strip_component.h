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
// hosting/tab_strip_contract.h), its events through the site. Style members read back at once
// and show at Rebuild; tab changes show at once.
class TabStripComponent final : public rt::Component {
public:
    // Throws rt::RuntimeError naming the key when a stored setting is missing or of
    // the wrong type.
    static std::shared_ptr<rt::Component> create(const rt::StoredSettings& settings,
                                                 const rt::ComponentSite& site);

    TabStripComponent(const rt::TabStripSettings& settings, const rt::ComponentSite& site);
    ~TabStripComponent() override;
    TabStripComponent(const TabStripComponent&) = delete;
    TabStripComponent& operator=(const TabStripComponent&) = delete;

    QWidget* widget() const override;
    TabStripWidget* stripWidget() const;

    rt::Variant invoke(rt::DispId id, rt::InvokeKind kind,
                       std::span<const rt::Variant> args) override;

private:
    rt::Variant readTab(rt::DispId id, const rt::MemberCall& args) const;
    rt::Variant readClient(rt::DispId id) const;
    rt::Variant styleFlag(bool TabStyle::*flag, const rt::MemberCall& args);
    rt::Variant align(const rt::MemberCall& args);
    rt::Variant imageList(const rt::MemberCall& args);
    void addTab(const rt::MemberCall& args);
    void removeTab(const rt::MemberCall& args);
    // A tab named by -1 (only where `endAllowed`), a 1-based position or a key.
    std::optional<int> namedTab(const rt::MemberCall& args, std::size_t index, const QString& what,
                                bool endAllowed) const;
    void tabsChanged();

    TabModel model_;
    TabStyle written_; // as the style members last set it; shown from Rebuild on
    std::shared_ptr<rt::Dispatch> imageListObject_;
    // The attached object's pictures, when it offers any.
    const rt::ImageSource* pictures_ = nullptr;
    QPointer<TabStripWidget> widget_;
};

} // namespace controls
