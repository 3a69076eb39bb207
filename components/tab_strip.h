#pragma once

#include "components/member_failure.h"
#include "hosting/dispatch.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace components {

// The class the window creates for its tab strip.
inline constexpr const char* TabStripProgId = "zphTabStrip.TabControl";

// The tab strip's members by dispatch id. The container members (Left, Top, Move) are
// answered by the window that hosts the strip.
namespace TabStripId {
constexpr rt::DispId TabCount = 0x68030002;
constexpr rt::DispId TabKey = 0x68030005;
constexpr rt::DispId TabItemData = 0x68030006;
constexpr rt::DispId TabIcon = 0x68030007;
constexpr rt::DispId TabText = 0x68030008;
constexpr rt::DispId ClientHeight = 0x68030009;
constexpr rt::DispId ClientWidth = 0x6803000A;
constexpr rt::DispId ClientTop = 0x6803000B;
constexpr rt::DispId ClientLeft = 0x6803000C;
constexpr rt::DispId SelectedTab = 0x6803000D;
constexpr rt::DispId ImageList = 0x6803000E;
constexpr rt::DispId MultiLine = 0x68030011;
constexpr rt::DispId FlatButtons = 0x68030012;
constexpr rt::DispId Buttons = 0x68030013;
constexpr rt::DispId HotTrack = 0x68030014;
constexpr rt::DispId FlatSeparators = 0x68030015;
constexpr rt::DispId Align = 0x68030016;
constexpr rt::DispId AddTab = 0x6003001A;
constexpr rt::DispId RemoveTab = 0x6003001B;
constexpr rt::DispId ClearTabs = 0x6003001C;
constexpr rt::DispId Rebuild = 0x6003001E;
} // namespace TabStripId

// The same members by name, in the order of their ids; errors name the member from it.
inline constexpr MemberName TabStripMembers[] = {
    {TabStripId::TabCount, "TabCount"},
    {TabStripId::TabKey, "TabKey"},
    {TabStripId::TabItemData, "TabItemData"},
    {TabStripId::TabIcon, "TabIcon"},
    {TabStripId::TabText, "TabText"},
    {TabStripId::ClientHeight, "ClientHeight"},
    {TabStripId::ClientWidth, "ClientWidth"},
    {TabStripId::ClientTop, "ClientTop"},
    {TabStripId::ClientLeft, "ClientLeft"},
    {TabStripId::SelectedTab, "SelectedTab"},
    {TabStripId::ImageList, "ImageList"},
    {TabStripId::MultiLine, "MultiLine"},
    {TabStripId::FlatButtons, "FlatButtons"},
    {TabStripId::Buttons, "Buttons"},
    {TabStripId::HotTrack, "HotTrack"},
    {TabStripId::FlatSeparators, "FlatSeparators"},
    {TabStripId::Align, "Align"},
    {TabStripId::AddTab, "AddTab"},
    {TabStripId::RemoveTab, "RemoveTab"},
    {TabStripId::ClearTabs, "ClearTabs"},
    {TabStripId::Rebuild, "Rebuild"},
};

// The events the strip raises.
namespace TabStripEvent {
constexpr rt::DispId BeforeClick = 1;   // (lTab VT_I4, bCancel VT_BYREF|VT_BOOL)
constexpr rt::DispId TabClick = 2;      // (lTab VT_I4)
constexpr rt::DispId TabRightClick = 3; // ()
} // namespace TabStripEvent

// The tester's typed view of a hosted tab strip. Every read goes to the component; the
// conversions are those of late binding, so a value of an unexpected type converts or
// fails with the runtime's error, as the tester's procedures expect.
class TabStrip {
public:
    explicit TabStrip(std::shared_ptr<rt::Dispatch> object) : object_(std::move(object)) {}

    std::int32_t TabCount();
    QString TabKey(std::int32_t index);
    // Passes the index by reference; nothing is read back through it.
    QString TabKeyByRef(std::int32_t index);
    std::int32_t TabItemData(std::int32_t index);
    std::int32_t TabIcon(std::int32_t index);
    QString TabText(std::int32_t index);
    std::int32_t ClientHeight();
    std::int32_t ClientWidth();
    std::int32_t ClientTop();
    std::int32_t ClientLeft();
    std::int32_t SelectedTab();
    void setImageList(std::shared_ptr<rt::Dispatch> imageList);

    bool MultiLine();
    void setMultiLine(bool value);
    bool FlatButtons();
    void setFlatButtons(bool value);
    bool Buttons();
    void setButtons(bool value);
    bool HotTrack();
    void setHotTrack(bool value);
    bool FlatSeparators();
    void setFlatSeparators(bool value);
    std::int32_t Align();
    void setAlign(std::int32_t value);

    // All five arguments by value, as start-up adds its tabs.
    void AddTab(const QString& caption, std::int32_t image, std::int16_t insertBefore,
                const QString& key, std::int32_t itemData);
    // The commands' forms: caption and key by reference, no item data.
    void AddTabByRef(const QString& caption, std::int32_t image, std::int16_t insertBefore,
                     const QString& key);
    void AddTabByRef(const QString& caption, std::int32_t image, const QString& insertBefore,
                     const QString& key);
    void RemoveTab(const QString& which);
    void ClearTabs();
    void Rebuild();

    // Members of the hosting window.
    float Left();
    float Top();
    void Move(float left, float top, float width, float height);

    rt::Dispatch& object() const { return *object_; }

private:
    rt::Variant get(rt::DispId id, std::initializer_list<rt::Variant> args = {});
    void put(rt::DispId id, const rt::Variant& value);
    void call(rt::DispId id, std::initializer_list<rt::Variant> args = {});
    void putBool(rt::DispId id, bool value);
    void addTabByReference(const QString& caption, std::int32_t image,
                           const rt::Variant& insertBefore, const QString& key);
    std::shared_ptr<rt::Dispatch> object_;
};

} // namespace components
