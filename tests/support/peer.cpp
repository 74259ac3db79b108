// A second process for the tests. It does one task with the application's services and prints a line for each result.

#include "common/persistence/AppLocalStore.h"
#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "nativeextensions/system/System.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/Amf3.h"
#include "platform/LifeCycle.h"
#include "platform/PictureChooser.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <iostream>

using namespace nativeextensions;

namespace {

void print(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

/// echo PORT: answers each datagram with its upper-case form.
void echo(const QStringList &arguments)
{
    const quint16 port = arguments[0].toUShort();
    UDP *udp = UDP::getInstance();
    QObject::connect(udp, &UDP::data, [=](const SocketDataEvent &event) {
        udp->udpSendBA(event.data.toUpper(), event.srcAddress, event.srcPort, port);
    });
    udp->listen(port);
    print("listening");
}

/// secret [VALUE]: prints the stored password, then saves the value.
void secret(const QStringList &arguments)
{
    platform::SecureStore::getInstance()->open(qApp, [arguments] {
        const QString stored = common::AppLocalStore::load("password").value_or("none");
        if (!arguments.isEmpty())
            common::AppLocalStore::save("password", arguments[0]);
        print(stored);
    });
}

/// churn NAME: replaces a store without end, by lists of 200 and 300 records in turn.
void churn(const QStringList &arguments)
{
    const QVariantMap record{{"picture", QByteArray(10'000, 'x')}};
    const QByteArrayList lists{platform::Amf3::write(QVariantList(200, record)),
                               platform::Amf3::write(QVariantList(300, record))};
    platform::StoreFile file(arguments[0]);
    for (unsigned round = 0;; ++round) {
        file.write(lists[round % 2]);
        print("stored");
    }
}

/// scan [FILE]: prints the camera id of a scan. The file is what the fallback dialog would give.
void scan(const QStringList &arguments)
{
    auto *chooser = platform::PictureChooser::getInstance();
    chooser->setTexts({"Choose", "Pictures"});
    chooser->setFallback([=] { chooser->finish(arguments.value(0)); });
    QObject::connect(BarcodeScanner::getInstance(), &BarcodeScanner::scannerResult,
                     [](const ScannerResultEvent &event) { print(event.camID); });
    BarcodeScanner::openBarcodeScanDialog();
}

/// awake: the input's "K" and "k" switch keeping awake on and off, "D" and "d" the display.
void awake(const QStringList &)
{
    QObject::connect(new QSocketNotifier(0, QSocketNotifier::Read, qApp), &QSocketNotifier::activated, [] {
        std::string line;
        if (!std::getline(std::cin, line))
            return QCoreApplication::quit();
        for (const char letter : line) {
            if (std::toupper(letter) == 'K')
                platform::LifeCycle::getInstance()->setKeepAwake(letter == 'K');
            else
                System::setDisplayRequired(letter == 'D');
        }
        print("done");
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QStringList arguments =
        platform::Settings::getInstance()->applyCommandLine(application.arguments().mid(1)).arguments;
    const std::map<QString, void (*)(const QStringList &)> tasks{
        {"echo", echo}, {"secret", secret}, {"churn", churn}, {"scan", scan}, {"awake", awake}};
    const auto task = tasks.at(arguments.takeFirst());
    task(arguments);
    return application.exec();
}
