/*
 * Builds the tester window's description as plain data. frmTabTestDescription fills in the form's
 * own settings, then turns each entry of a constant table into a control through describe and, by
 * name, adds what the table has no column for: a font, accessible names, and the ProgID and stored
 * settings of the two hosted components. Row order becomes the order of form.controls, with each
 * container ahead of the controls that name it. Every call builds a fresh form and draws and
 * encodes the image list's pictures anew.
 */
#include "window/frm_tab_test_description.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/font_object.h"
#include "window/pictures/stored_pictures.h"

#include <memory>

namespace window {

namespace {

hosting::FontDescription tahoma() {
    return {QStringLiteral("Tahoma"), 8.25, 400, 0, false, false, false};
}

hosting::FontDescription msSansSerif() {
    return {QStringLiteral("MS Sans Serif"), 8.25, 400, 0, false, false, false};
}

// One line of the layout table. Since positions are relative to the container, a nested control's
// place in the window is a sum: cmdRebuild is at 2460 in fraStyle, which is at 60 in picTestCtrl,
// which is at 1080, so its left is 3600 twips before any borders. Containers are given by name, so
// renaming one means changing the rows that refer to it.
struct Row {
    const char* name;
    rt::ControlKind kind;
    const char* container;
    double left, top, width, height;
    const char* caption;
    int tabIndex;
    bool visible;
    bool enabled;
};

using K = rt::ControlKind;

// Places and sizes in twips in the container's scale; tab order from 0; visible; enabled.
constexpr Row rows[] = {
    {"picTestCtrl", K::Panel, "", 1080, 600, 4635, 3615, "", 2, false, true},
    {"fraStyle", K::Frame, "picTestCtrl", 60, 780, 3795, 1995, "&Style", 7, true, true},
    {"cmdRebuild", K::CommandButton, "fraStyle", 2460, 180, 1215, 375, "&Rebuild it...", 15, true,
     true},
    {"cboAlign", K::DropDownList, "fraStyle", 660, 1500, 1575, 315, "", 14, true, true},
    {"chkFlatButtons", K::CheckBox, "fraStyle", 360, 960, 1455, 255, "&Flat Buttons", 12, true,
     false},
    {"chkFlatSeparators", K::CheckBox, "fraStyle", 360, 720, 1455, 255, "&Flat Separators", 11,
     true, false},
    {"chkHotTrack", K::CheckBox, "fraStyle", 120, 1260, 2955, 255, "&Hot Track", 10, true, true},
    {"chkButtons", K::CheckBox, "fraStyle", 120, 480, 1155, 255, "&Buttons", 9, true, true},
    {"chkMultiLine", K::CheckBox, "fraStyle", 120, 240, 2955, 255, "&Multi Line", 8, true, true},
    {"lblAlign", K::Label, "fraStyle", 120, 1560, 495, 195, "Align:", 13, true, true},
    {"cmdRemoveAll", K::CommandButton, "picTestCtrl", 1200, 420, 1095, 315, "Remove A&ll", 6, true,
     true},
    {"cmdRemoveTab", K::CommandButton, "picTestCtrl", 1200, 60, 1095, 315, "&Remove Tab", 5, true,
     true},
    {"cmdAddTab", K::CommandButton, "picTestCtrl", 60, 60, 1095, 315, "&Add Tab", 4, true, true},
    {"cmdInsertTab", K::CommandButton, "picTestCtrl", 60, 420, 1095, 315, "&Insert Tab", 3, true,
     true},
    {"ilsIcons", K::Component, "", 0, 0, 0, 0, "", -1, true, true},
    {"picTab", K::Panel, "", 900, 3900, 1035, 735, "", 0, true, true},
    {"lstInfo", K::ListBox, "picTab", 60, 60, 915, 450, "", 1, true, true},
    {"tabTest", K::Component, "", 120, 120, 6135, 3315, "", 16, true, true},
};

rt::ControlDescription describe(const Row& row) {
    rt::ControlDescription control;
    control.name = QString::fromLatin1(row.name);
    control.kind = row.kind;
    control.container = QString::fromLatin1(row.container);
    control.left = row.left;
    control.top = row.top;
    control.width = row.width;
    control.height = row.height;
    control.caption = QString::fromLatin1(row.caption);
    control.tabIndex = row.tabIndex;
    control.visible = row.visible;
    control.enabled = row.enabled;
    return control;
}

} // namespace

// The extents agree with the tabTest row once twips (1440 to the inch) are turned into hundredths
// of a millimetre (2540 to the inch): 6135 * 2540 / 1440 is about 10821, and 3315 gives 5847. Keep
// the two in step when resizing.
hosting::StoredSettings tabStripStoredSettings() {
    return {
        {QStringLiteral("_extentx"), hosting::Variant::i4(10821)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(5847)},
        {QStringLiteral("font"),
         hosting::Variant::object(std::make_shared<hosting::FontObject>(tahoma()))},
        {QStringLiteral("hottrack"), hosting::Variant::boolean(true)},
    };
}

// The size must equal the byte count of the images: six records of 940 bytes make 5640. It is a
// literal, so adding a picture to imageListArt means changing it too.
hosting::StoredSettings imageListStoredSettings() {
    return {
        {QStringLiteral("_extentx"), hosting::Variant::i4(953)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(953)},
        {QStringLiteral("colourdepth"), hosting::Variant::i4(24)},
        {QStringLiteral("size"), hosting::Variant::i4(5640)},
        {QStringLiteral("images"), pictures::storedImagesVariant()},
    };
}

rt::FormDescription frmTabTestDescription() {
    rt::FormDescription form;
    form.name = QStringLiteral("frmTabTest");
    form.caption = QString::fromLatin1(ApplicationTitle);
    form.applicationTitle = form.caption;
    form.left = 3090;
    form.top = 2175;
    form.width = 6525;
    form.height = 4680;
    form.font = tahoma();
    // Stores the function's address rather than an icon, so building the description creates no
    // pixmap and does not itself need a QGuiApplication.
    form.icon = &pictures::testerIcon;
    for (const Row& row : rows) {
        rt::ControlDescription control = describe(row);
        const QString name = control.name;
        // These names must match the table's spelling exactly: a renamed row fits no branch and is
        // still appended, but without its extras.
        if (name == QLatin1String("picTab")) {
            control.font = msSansSerif();
            control.accessibleName = QStringLiteral("Event log panel");
        } else if (name == QLatin1String("lstInfo"))
            control.accessibleName = QStringLiteral("Event log");
        else if (name == QLatin1String("picTestCtrl"))
            control.accessibleName = QStringLiteral("Tab commands");
        else if (name == QLatin1String("cboAlign"))
            control.accessibleName = QStringLiteral("Align");
        else if (name == QLatin1String("ilsIcons")) {
            control.progId = QString::fromLatin1(components::ImageListProgId);
            control.storedSettings = imageListStoredSettings();
        } else if (name == QLatin1String("tabTest")) {
            control.progId = QString::fromLatin1(components::TabStripProgId);
            control.storedSettings = tabStripStoredSettings();
        }
        form.controls.push_back(std::move(control));
    }
    return form;
}

} // namespace window
