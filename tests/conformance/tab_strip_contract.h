#pragma once

#include <QObject>

namespace conformance {

// The tab strip's side of the contract, run against the ProgID under test. Each check
// is named after the behaviour it judges; its definition sits with its kind:
// tab_strip_contract.cpp (tabs and their names), tab_strip_events.cpp (clicks, keys
// and focus), tab_strip_looks.cpp (client area, styles, font) and
// tab_strip_accessibility.cpp.
class TabStripContract : public QObject {
    Q_OBJECT
private slots:
    void createdFromStoredSettings_data();
    void createdFromStoredSettings();

    void addTabForms_data();
    void addTabForms();
    void indexedReads_data();
    void indexedReads();
    void removeTab_data();
    void removeTab();
    void clearTabs();
    void selectedTabKeyReadsUnchecked_data();
    void selectedTabKeyReadsUnchecked();
    void refusedCalls_data();
    void refusedCalls();
    void keysRefusedWhenInUse_data();
    void keysRefusedWhenInUse();
    void keysComparedExactly_data();
    void keysComparedExactly();
    void digitsNamePositions_data();
    void digitsNamePositions();
    void itemDataFullRange_data();
    void itemDataFullRange();
    void selectionFollowsItsTab_data();
    void selectionFollowsItsTab();

    void mouseClickEvents_data();
    void mouseClickEvents();
    void keyboardClickEvents_data();
    void keyboardClickEvents();
    void rightClickSelectsNothing();
    void cancelHonoured_data();
    void cancelHonoured();
    void handlersCallBack_data();
    void handlersCallBack();
    void callsRaiseNoClickEvents();
    void oneTabStop_data();
    void oneTabStop();
    void focusEvents_data();
    void focusEvents();

    void clientRect_data();
    void clientRect();
    void styleReadBack_data();
    void styleReadBack();
    void hotTrackAppliedAtCreation_data();
    void hotTrackAppliedAtCreation();
    void styleLooksApplied_data();
    void styleLooksApplied();
    void storedFontApplied();
    void imageListAttached();
    void picturesFollowImageIndex_data();
    void picturesFollowImageIndex();
    void imageIndexEdges_data();
    void imageIndexEdges();

    void accessibleTabList();
    void accessibleTabRects_data();
    void accessibleTabRects();
    void accessibleSelectedState();
    void accessibleFocusedState();
    void accessibleShowingState();
    void accessiblePressAction();
};

} // namespace conformance
