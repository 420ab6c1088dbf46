#pragma once

namespace zel {

// A process that writes past its file-size limit (ulimit -f) is sent SIGXFSZ,
// which by default ends it in the middle of the write. Ignored, the write
// fails instead and the job takes the path of a full disk: a message, and
// nothing half-written left behind. Called once at the start of each program.
void ignoreFileSizeSignal();

} // namespace zel
