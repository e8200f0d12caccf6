// The options a subsystem reads its client variants from, made once per client code.
#pragma once

#include "Globals.h"

#include <QString>

#include <optional>

/// The options `make` gives for the installation's client (g().ClientName): made at the first call
/// and again only when the client code changed since (a test switches clients between its cases).
/// One instance per options type: each type has one factory, `<subsystem>Options(client)`.
template <class Options>
const Options& optionsForClient(Options (*make)(const QString& client)) {
    static QString client;
    static std::optional<Options> made;
    if (!made || client != g().ClientName) {
        client = g().ClientName;
        made = make(client);
    }
    return *made;
}
