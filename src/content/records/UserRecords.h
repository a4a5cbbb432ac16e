#pragma once

#include "content/records/Usage.h"

namespace Kesto {

class Clock;
class RecordsWriter;
class WorkPool;
struct StoredGeneral;
struct StoredRecords;

/// What the app remembers of its user, kept in "UserRecords.json". The records belong to the main thread: a save hands
/// a copy to a worker, so no lock is needed to change them. Whoever writes a member directly calls `save`; the
/// destructor saves too, and waits for it.
class UserRecords {
public:
    /// What the records need of the core and the device. The pool and the clock must outlive them.
    struct Environment {
        WorkPool& workPool;
        const Clock& clock;
        bool isGDPRProtected = false;
        bool isFileIndented = false;
        std::string deviceUniqueId;
    };

    class General {
    public:
        General(const UserRecords&, const StoredGeneral&);

        /// Also starts a new session after a day without any. Does not save.
        void addInteraction();
        /// A day or more has passed since the last interaction.
        bool shouldResetContentLaunch() const;

        StoredGeneral stored() const;

        Observable<bool> wantsOfflineMode;
        Observable<bool> userHasRegistered;
        Observable<std::optional<std::string>> userRole;
        Observable<int> totalInteractions;
        Observable<bool> ctaActivated;
        Observable<int> sessionCount;
        std::string deviceIdentifier;
        Timestamp lastInteractionTime;
        bool firstLaunch;

    private:
        const UserRecords& records;
    };

    struct Content {
        using Type = UsageType;
        using SavedState = QKContent::TourPosition;
        using Usage = Kesto::Usage;

        /// The institution, location and stop that were visited last.
        SavedState savedState;
        /// The root's record.
        Usage usage;
    };

    /// Gives the core its records, reading the file only the first time, binds them to the tree and tells the
    /// analytics who the user is.
    static void load(QKContent::ContentRoot&);
    /// The core's records; throws before the first `load`.
    static UserRecords& instance();

    explicit UserRecords(Environment);
    ~UserRecords();

    /// Gives every node of the tree its usage record, and saves.
    void bind(QKContent::ContentRoot&);
    /// Returns at once.
    void save();

    bool isGDPRProtected() const { return environment.isGDPRProtected; }
    Timestamp now() const;

    General general;
    Content content;

private:
    UserRecords(Environment, const StoredRecords&);

    StoredRecords stored() const;

    const Environment environment;
    const std::shared_ptr<RecordsWriter> writer;
};

/// Stops at the largest int, which a counter read from the file may already have reached.
void countOneMore(Observable<int>&);

} // namespace Kesto
