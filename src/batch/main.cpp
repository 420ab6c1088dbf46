/*
 * Ignores the file-size signal before the command line starts running.
 */
#include "base/FileSizeSignal.h"
#include "batch/BatchCommandLine.h"

int main(int argc, char **argv)
{
    zel::ignoreFileSizeSignal();
    return zel::BatchCommandLine::run(argc, argv);
}
