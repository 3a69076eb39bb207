/*
 * Builds the description of a small sample window and registers the component class it hosts. The
 * controls form a flat list in which a child names its container, and tabIndex, not the place in
 * the list, gives the tab order. The two functions meet in the class name "test.Fake", which has
 * to be the same in both.
 */
#include "tests/runtime/sample_form.h"

#include "tests/support/recording_component.h"

namespace testing {

namespace {

// Positions count from the container's corner. Names are read as Latin-1 and the caption as UTF-8,
// so characters outside ASCII belong in captions alone; an ampersand there marks the access key.
// Fields not set here keep the defaults of ControlDescription.
rt::ControlDescription control(const char* name, rt::ControlKind kind, const char* container,
                               double left, double top, double width, double height,
                               const char* caption, int tabIndex) {
    rt::ControlDescription d;
    d.name = QLatin1String(name);
    d.kind = kind;
    d.container = QLatin1String(container);
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    d.caption = QString::fromUtf8(caption);
    d.tabIndex = tabIndex;
    return d;
}

} // namespace

rt::FormDescription sampleForm() {
    using K = rt::ControlKind;
    rt::FormDescription form;
    form.name = QStringLiteral("frmSample");
    form.caption = QStringLiteral("Sample window");
    form.applicationTitle = QStringLiteral("Sample application");
    form.left = 3090;
    form.top = 2175;
    form.width = 6525;
    form.height = 4680;
    form.font = {QStringLiteral("Tahoma"), 8.25, 400, 0, false, false, false};

    auto commands = control("picCommands", K::Panel, "", 1080, 600, 4635, 3615, "", 2);
    // Set before the push_back, which copies the description; a later change to commands would not
    // reach the form.
    commands.visible = false;
    form.controls.push_back(commands);
    form.controls.push_back(
        control("fraOptions", K::Frame, "picCommands", 60, 780, 3795, 1995, "&Options", 5));
    // Third in the list but with tab index 11, so code that took the list's order for the tab
    // order would reach it too early.
    form.controls.push_back(
        control("cmdRun", K::CommandButton, "fraOptions", 2460, 180, 1215, 375, "&Run", 11));
    form.controls.push_back(
        control("cboChoice", K::DropDownList, "fraOptions", 660, 1500, 1575, 315, "", 10));
    auto gray = control("chkGray", K::CheckBox, "fraOptions", 360, 960, 1455, 255, "&Gray", 8);
    gray.enabled = false;
    form.controls.push_back(gray);
    form.controls.push_back(
        control("chkFirst", K::CheckBox, "fraOptions", 120, 240, 2955, 255, "&First", 7));
    form.controls.push_back(
        control("chkFine", K::CheckBox, "fraOptions", 120, 480, 1155, 255, "&Fine", 6));
    form.controls.push_back(
        control("lblAlign", K::Label, "fraOptions", 120, 1560, 495, 195, "Align:", 9));
    form.controls.push_back(
        control("cmdRemove", K::CommandButton, "picCommands", 1200, 60, 1095, 315, "&Remove", 3));
    form.controls.push_back(
        control("cmdAdd", K::CommandButton, "picCommands", 60, 60, 1095, 315, "&Add", 4));
    auto log = control("picLog", K::Panel, "", 900, 3900, 1035, 735, "", 0);
    // This panel carries a font of its own, while form.font is Tahoma.
    log.font = hosting::FontDescription{
        QStringLiteral("MS Sans Serif"), 8.25, 400, 0, false, false, false};
    form.controls.push_back(log);
    form.controls.push_back(control("lstLog", K::ListBox, "picLog", 60, 60, 915, 450, "", 1));
    auto fake = control("hostFake", K::Component, "", 120, 120, 6135, 3315, "", 12);
    fake.progId = QStringLiteral("test.Fake");
    form.controls.push_back(fake);
    return form;
}

void registerFake(rt::ComponentRegistry& registry) {
    // Each call of the factory makes a new component for the given site; the stored settings are
    // not used.
    registry.registerClass(QStringLiteral("test.Fake"),
                           [](const hosting::StoredSettings&, const hosting::ComponentSite& site) {
                               return std::make_shared<RecordingComponent>(site, true);
                           });
}

} // namespace testing
