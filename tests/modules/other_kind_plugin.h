#pragma once

#include <QObject>

namespace testing {

// A Qt plugin of another kind, as a user might pick from the wrong folder. None of it
// may run.
class OtherKindPlugin final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.ImageFilter/1")
public:
    OtherKindPlugin();
};

} // namespace testing
