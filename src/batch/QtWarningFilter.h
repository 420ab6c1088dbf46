#pragma once

// The warnings of Qt that zel-batch keeps off standard error.
namespace zel::QtWarningFilter {

// Drops Qt's warning that XDG_RUNTIME_DIR is not set, which every run under
// cron (and any shell without a login session) would print: Qt then takes a
// folder of its own for the user, made private, which is all zel-batch
// needs. Every other message goes on to the handler that was in place.
void install();

} // namespace zel::QtWarningFilter
