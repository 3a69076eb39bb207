#pragma once

#include "components/member_failure.h"
#include "hosting/dispatch.h"
#include "hosting/tab_strip_contract.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace components {

// The class the window creates for its tab strip.
inline constexpr const char* TabStripProgId = "zphTabStrip.TabControl";

// The contract's ids under the names the tester's code uses. The container members
// (Left, Top, Move) are answered by the window that hosts the strip.
namespace TabStripId = hosting::TabStripMember;
namespace TabStripEvent = hosting::TabStripEvent;

// The tester's typed view of a hosted tab strip. Every read goes to the component; the
// conversions are those of late binding, so a value of an unexpected type converts or
// fails with the runtime's error, as the tester's procedures expect.
class TabStrip {
public:
    explicit TabStrip(std::shared_ptr<hosting::Dispatch> object) : object_(std::move(object)) {}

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
    void setImageList(std::shared_ptr<hosting::Dispatch> imageList);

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

    hosting::Dispatch& object() const { return *object_; }

private:
    hosting::Variant get(hosting::DispId id, std::initializer_list<hosting::Variant> args = {});
    void put(hosting::DispId id, const hosting::Variant& value);
    void call(hosting::DispId id, std::initializer_list<hosting::Variant> args = {});
    void putBool(hosting::DispId id, bool value);
    void addTabByReference(const QString& caption, std::int32_t image,
                           const hosting::Variant& insertBefore, const QString& key);
    std::shared_ptr<hosting::Dispatch> object_;
};

} // namespace components
