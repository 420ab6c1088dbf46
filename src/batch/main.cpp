#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("uso: zel-batch [--pasta DIR] COMANDO\n", stderr);
    return 2;
}
