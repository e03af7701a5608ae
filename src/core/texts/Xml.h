#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

/// A direct child element of a document's root, with all the text inside it.
struct XmlChild {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

/// The direct children of the root element, in document order; nothing when the
/// document is not well-formed or declares a DTD, whose entities could blow it up.
std::optional<std::vector<XmlChild>> readRootChildren(const QByteArray& document);
