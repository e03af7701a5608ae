/*
 * Flattens an XML document in one streaming pass, using the element depth to decide where each
 * child starts and ends.
 */
#include "core/texts/Xml.h"

#include <QXmlStreamReader>

std::optional<std::vector<XmlChild>> readRootChildren(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    std::vector<XmlChild> children;
    int depth = 0;
    XmlChild* current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2) {
                // Growing the vector may move earlier children, so the pointer is taken again from
                // the back.
                children.push_back({reader.name().toString(), reader.attributes(), {}});
                current = &children.back();
            }
            break;
        case QXmlStreamReader::EndElement:
            // Tested before the decrement, so whitespace between siblings joins no child.
            if (depth == 2)
                current = nullptr;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // A child's text is all the text inside it, nested elements included.
            if (current && depth >= 2)
                current->text += reader.text();
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop, so the children gathered before it are dropped here.
    if (reader.hasError() || depth != 0)
        return std::nullopt;
    return children;
}
