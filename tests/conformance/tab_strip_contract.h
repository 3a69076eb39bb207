#pragma once

#include <QObject>

namespace conformance {

// The tab strip's side of the contract, run against the ProgID under test.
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

    void clickEvents_data();
    void clickEvents();
    void handlersCallBack_data();
    void handlersCallBack();
    void callsRaiseNoClickEvents();

    void clientRect_data();
    void clientRect();
    void styleReadBack_data();
    void styleReadBack();
    void imageListAttached();
    void imageIndexEdges_data();
    void imageIndexEdges();
};

} // namespace conformance
