#pragma once

#include <QObject>

namespace testing {

// A module as a later hosting interface would build it: its metadata names a version
// that this host does not take. None of it may run.
class OtherVersionModule final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tabstriptester.hosting.ComponentModule/2" FILE
                          "other_version_module.json")
public:
    OtherVersionModule();
};

} // namespace testing
