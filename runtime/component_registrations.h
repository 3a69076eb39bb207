#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rt {

// Which module serves a ProgID, as the hosting platform keeps it on disk: a folder of
// small JSON files, one per ProgID, named "<ProgID>.json" and holding
//   { "progId": "<ProgID>", "module": "<path of the module file>" }
// A relative module path is taken from the registration's own folder. Folders are
// searched in order and the first that registers a ProgID wins: the user's
// (tabstrip-hosting/components under XDG_DATA_HOME), the system's (the same under each
// of XDG_DATA_DIRS), and last the built-in one that ships beside the executable.
class ComponentRegistrations {
public:
    enum class Origin { User, System, BuiltIn };

    struct Folder {
        QString path;
        Origin origin;
    };

    struct Registration {
        QString progId;
        QString file;       // the registration file itself
        QString modulePath; // absolute and clean; empty when the file could not be read
        QString fault;      // why the file could not be read; empty when it could
        Origin origin;
    };

    // The platform's folders, as the environment names them.
    static ComponentRegistrations platform();
    explicit ComponentRegistrations(std::vector<Folder> folders);

    const std::vector<Folder>& folders() const { return folders_; }
    // Where a user's registrations go: the first folder of the user's, if any.
    std::optional<QString> userFolder() const;

    // The winning registration of a ProgID.
    std::optional<Registration> find(const QString& progId) const;
    // Every registration of every folder, in the order of the folders, so that the
    // first for a ProgID is the one that wins.
    std::vector<Registration> all() const;
    // Why a folder that is there cannot be listed; empty when it can, or is absent.
    static QString folderFault(const QString& folder);

    // A ProgID that a registration file can be named after: letters, digits, '.', '_'
    // and '-', starting with a letter or '_'.
    static bool isValidProgId(const QString& progId);
    // Throws RuntimeError saying what a ProgID may hold when this one is not valid.
    static void requireValidProgId(const QString& progId);
    static QString originName(Origin origin);
    // The file in a folder that registers a ProgID.
    static QString registrationFile(const QString& folder, const QString& progId);

    // The user's registrations. Each throws RuntimeError naming the file and the cause
    // when the folder cannot be written.
    // Registers the module for the ProgID, replacing the user's earlier registration.
    void registerModule(const QString& progId, const QString& modulePath) const;
    // Removes the user's registration; false when the user had none for the ProgID.
    bool unregister(const QString& progId) const;
    // Removes every registration of the user's, leaving the system's and the built-in
    // ones; returns the ProgIDs removed.
    QStringList restoreBuiltIn() const;

private:
    // The ProgIDs that the registration files of one folder are named after, by name.
    static QStringList progIdsIn(const QString& folder);
    static Registration read(const QString& file, const QString& progId, Origin origin);

    std::vector<Folder> folders_;
};

} // namespace rt
