#pragma once

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "runtime/form.h"

#include <QString>

#include <cstdint>
#include <memory>

// The tester window: a tab strip and an image list, the commands that change the
// strip, the layout that keeps the strip and its two panels in place, and the event log.
// The window keeps no state of its own: every value is read afresh from the controls
// and the strip when it is needed.
class frmTabTest {
public:
    // Builds the window from its description and binds its handlers. Throws
    // hosting::RuntimeError when a component cannot be created.
    static std::unique_ptr<frmTabTest> create(const rt::ComponentRegistry& registry,
                                              std::unique_ptr<rt::Dialogs> dialogs = nullptr,
                                              std::unique_ptr<rt::RandomSource> random = nullptr);

    rt::Form& form() const { return *form_; }
    // Raises the load event, shows the window and lays it out.
    void show() { form_->show(); }

    // The handlers, as the runtime calls them.
    void Form_Load();
    void Form_Resize();
    void picTab_Resize();
    void chkButtons_Click();
    void cmdAddTab_Click();
    void cmdInsertTab_Click();
    void cmdRemoveTab_Click();
    void cmdRemoveAll_Click();
    void cmdRebuild_Click();
    void tabTest_GotFocus();
    void tabTest_LostFocus();
    void tabTest_BeforeClick(std::int32_t lTab, const hosting::Variant& bCancel);
    void tabTest_TabClick(std::int32_t lTab);
    void tabTest_TabRightClick();

private:
    explicit frmTabTest(std::unique_ptr<rt::Form> form);
    void bindHandlers();

    void ShowTabStripStyle();
    QString DescribeTab(std::int32_t lTab);
    QString generatedName();
    QString selectedTabKey();

    std::unique_ptr<rt::Form> form_;
    rt::Panel& picTab;
    rt::Panel& picTestCtrl;
    rt::ListBox& lstInfo;
    rt::DropDownList& cboAlign;
    rt::CheckBox& chkMultiLine;
    rt::CheckBox& chkButtons;
    rt::CheckBox& chkFlatSeparators;
    rt::CheckBox& chkFlatButtons;
    rt::CheckBox& chkHotTrack;
    rt::HostedComponent& tabTestHost;
    components::TabStrip tabTest;
    components::ImageList ilsIcons;
};
