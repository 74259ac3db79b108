/*
 * Reads an XML file into a tree of elements in init() and answers dotted keys from it, walking
 * from the root's children down, so the root's name is not part of a key. The answer is an empty
 * text before init() and none for a path that is not in the tree. After a failed read the tree is
 * a bare element, so every key gives none.
 */
#include "common/utils/BuildSettingsLoader.h"

#include "platform/Folders.h"
#include "platform/Settings.h"

#include <QLoggingCategory>
#include <QXmlStreamReader>

namespace common {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.utils.BuildSettingsLoader")

using Element = BuildSettingsLoader::Element;

constexpr auto FILE_NAME = "build-settings.xml";
/// The deepest setting is three elements below the root; reading recurses.
constexpr int MAX_DEPTH = 32;

Element readElement(QXmlStreamReader &xml, int depth)
{
    Element element{xml.name().toString()};
    if (depth > MAX_DEPTH)
        xml.raiseError("nested too deeply");
    // A child's call consumes the child's own end, so the end seen here is this element's. A
    // raised error makes atEnd() true, which unwinds the recursion at all levels.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(readElement(xml, depth + 1));
        else if (xml.isCharacters())
            element.text += xml.text();
    }
    element.text = element.text.trimmed();
    return element;
}

Element readDocument(const QString &path)
{
    QFile file(path);
    QString problem;
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&file);
        Element root = xml.readNextStartElement() ? readElement(xml, 0) : Element();
        if (!xml.hasError())
            return root;
        problem = xml.errorString();
    } else {
        problem = file.errorString();
    }
    qCCritical(lc).noquote() << "error while load build settings:" << QFileInfo(path).fileName() << '(' + problem + ')';
    return {};
}

QString markupOf(const Element &element)
{
    QString content = element.text.toHtmlEscaped();
    for (const Element &child : element.children)
        content += markupOf(child);
    return QString("<%1>%2</%1>").arg(element.name, content);
}

} // namespace

void BuildSettingsLoader::init(const std::function<void()> &onDone)
{
    const QString chosen = platform::Settings::getInstance()->text("build.settings");
    getInstance()->_document =
        readDocument(chosen.isEmpty() ? platform::Folders::application().filePath(FILE_NAME) : chosen);
    if (onDone)
        onDone();
}

std::optional<QString> BuildSettingsLoader::getSettingValue(const QString &key)
{
    const std::optional<Element> &document = getInstance()->_document;
    if (!document)
        return QString("");

    QList<const Element *> selected{&*document};
    for (const QString &name : key.split(u'.')) {
        // Each name starts with an empty selection and collects matches under all parents: with
        // two a elements that each hold one b, the key a.b selects both b elements.
        for (const Element *parent : std::exchange(selected, {})) {
            for (const Element &child : parent->children) {
                if (child.name == name)
                    selected.append(&child);
            }
        }
        if (selected.isEmpty())
            return std::nullopt;
    }
    // A single leaf gives its plain trimmed text. Repeated leaves, or an element with children,
    // give markup that includes the selected elements themselves and has its text escaped.
    if (selected.size() == 1 && selected.first()->children.empty())
        return selected.first()->text;
    QString markup;
    for (const Element *element : selected)
        markup += markupOf(*element);
    return markup;
}

} // namespace common
