#pragma once

#include <QObject>

namespace conformance {

// The image list's side of the contract, run against the ProgID under test.
class ImageListContract : public QObject {
    Q_OBJECT
private slots:
    void imageCount();
    void picturesMatchStoredRecord();
    void refusedCalls_data();
    void refusedCalls();
};

} // namespace conformance
