#pragma once

#include "sync/FirebaseDataManager.h"

// Follows the account's state as the shell does: a signed-in user sets the
// manager's user and starts the listeners and a send-all.
inline void followUserAsTheShellDoes(FirebaseDataManager& manager)
{
    QObject::connect(&manager, &FirebaseDataManager::authStateChanged, &manager,
                     [&manager](const FirebaseUser& user) {
                         manager.setUserUID(user.uid);
                         if (user.isSignedIn()) {
                             manager.listenForChangesToBills();
                             manager.uploadAllBillsToFirebaseIfNecessary();
                         }
                     });
}
