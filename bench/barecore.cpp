#include <QCoreApplication>

// The cheapest Qt program there is: the floor of a command-line process on this machine.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    return 0;
}
