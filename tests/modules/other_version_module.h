#pragma once

#include <QObject>

namespace testing {

// A module as another version of the hosting interface builds it, an older or a later
// one: its metadata and its interface name that version (OTHER_HOSTING_IID), which this
// host does not take. None of it may run.
class OtherVersionModule final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OTHER_HOSTING_IID FILE "other_version_module.json")
public:
    OtherVersionModule();
};

} // namespace testing
