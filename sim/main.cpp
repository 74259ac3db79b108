#include "sim/Home.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

void applyFault(sim::Home &home, const QString &assignment)
{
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
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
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
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for everything outside Tamberu, on 127.0.0.x.");
    parser.addHelpOption();
    parser.addOptions({settingsOption, faultOption, listOption});
    parser.process(application);

    try {
        QTextStream out(stdout);
        sim::Home home;
        if (parser.isSet(listOption)) {
            for (const sim::Device *device : home.devices())
                out << device->address().toString() << '\t' << device->name() << Qt::endl;
            return 0;
        }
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
