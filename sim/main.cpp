/*
 * Runs a simulated home as a console program, or sends a notification to one that already runs.
 * Without a notification to send, it builds a home and either lists its devices and ends, or
 * applies the faults, prints the hints, writes the settings and enters the event loop. Runtime
 * errors from any of these steps reach one handler, which prints them and returns 1.
 */
#include "sim/Home.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTextStream>

namespace {

void applyFault(sim::Home &home, const QString &assignment)
{
    // The text is split at its first equals sign: "a=b=c" would mean the device "a" and the fault
    // "b=c". The search covers the home's descendants at any depth, by object name.
    auto *device = home.findChild<sim::Device *>(assignment.section(u'=', 0, 0));
    const auto fault = sim::faultNamed(assignment.section(u'=', 1));
    if (!device || !fault)
        throw std::runtime_error("no such device or fault: " + assignment.toStdString());
    device->setFault(*fault);
}

// The file appears whole and only once everything listens, so a script can wait for it.
void writeSettings(const sim::Home &home, const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QMap<QString, QString> settings = home.settings();
        for (const auto &[key, value] : settings.asKeyValueRange())
            file.write((key + u'=' + value + u'\n').toUtf8());
    }
    // commit() also fails when opening or writing has failed, so this one check covers all three.
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// To the home that another process runs.
int notify(const QString &notification)
{
    QNetworkAccessManager network;
    // The address is a loopback address, which a proxy on another machine would take for its own.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(sim::PushService::sendUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = network.post(request, notification.toUtf8());
    QObject::connect(reply, &QNetworkReply::finished, &QCoreApplication::quit);
    // Posting only starts the request, and the reply finishes from within this loop, so connecting
    // after the post is early enough. The reply belongs to the manager and goes with it.
    QCoreApplication::exec();
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error("no simulated home is running: " + reply->errorString().toStdString());
    // The body is the number of devices that the push service knows, whether or not they are
    // listening.
    QTextStream(stdout) << "Devices notified: " << reply->readAll() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);

    const QCommandLineOption settingsOption("write-settings", "Writes the application's settings for this home.",
                                            "file");
    const QCommandLineOption faultOption(
        "fault", "Gives a device one of the faults " + sim::faultNames().join(", ") + '.', "device=fault");
    const QCommandLineOption listOption("list", "Lists the devices and ends.");
    const QCommandLineOption notifyOption("notify",
                                          "Has the running home send a notification, such as "
                                          R"({"gw_id": "1", "title": "Door", "message": "Opened"}, and ends.)",
                                          "json");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for everything outside Tamberu, on 127.0.0.x.");
    parser.addHelpOption();
    parser.addOptions({settingsOption, faultOption, listOption, notifyOption});
    // Ends the program by itself after printing the help or on an unknown option.
    parser.process(application);

    try {
        // Comes before a home is built here, because the push service has one fixed address and
        // port, which the running home already uses.
        if (parser.isSet(notifyOption))
            return notify(parser.value(notifyOption));

        QTextStream out(stdout);
        sim::Home home;
        if (parser.isSet(listOption)) {
            for (const sim::Device *device : home.devices())
                out << device->address().toString() << '\t' << device->name() << Qt::endl;
            return 0;
        }
        // Only the cloud can bring a stream into the camera list.
        home.cloudCameras.addStream("Town square", home.cameras.demoStream.url().toString(),
                                    sim::DemoStream::DEMO_CAM_ID);
        // The option may be repeated, with one assignment each time. The first bad one ends the
        // program before the settings are written.
        for (const QString &assignment : parser.values(faultOption))
            applyFault(home, assignment);
        for (const QString &hint : home.hints())
            out << hint << Qt::endl;
        if (parser.isSet(settingsOption))
            writeSettings(home, parser.value(settingsOption));
        return QCoreApplication::exec();
    } catch (const std::runtime_error &error) {
        QTextStream(stderr) << "tamberu-sim: " << error.what() << Qt::endl;
        return 1;
    }
}
