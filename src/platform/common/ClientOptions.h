// The client hospitals' variants as data: the test of a client code and the options kept per client.
#pragma once

#include "Globals.h"

#include <QString>

#include <initializer_list>
#include <optional>

/// True when `client` is one of the codes given (exact compare, as isClient does). Each subsystem's
/// option factory (its <Subsystem>Options.cpp) tests the code it is given with it; screens, form
/// models and cores read the options, never a client's code.
bool clientIn(const QString& client, std::initializer_list<const char*> codes);

/// The options `make` builds for the installation's client (g().ClientName), built once and again only
/// when the client code changes (start-up reads it; tests switch clients between cases). The reference
/// stays valid; its values are those of the client in force at the last call.
template <class Options>
const Options& optionsOfClient(Options (*make)(const QString&)) {
    static std::optional<Options> options;
    static QString client;
    if (!options || client != g().ClientName) {
        client = g().ClientName;
        options = make(client);
    }
    return *options;
}
