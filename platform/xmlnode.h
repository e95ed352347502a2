#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zul {

// One node of an XML document read whole, for a small file that is changed in a few places and
// written back with everything else in it kept: elements keep their attributes in the order
// written and their children; text, CDATA, comments and processing instructions are kept as
// they are (text of blanks alone is not, as the writer indents). Names are the qualified names
// as written, prefixes unresolved, so that "xmlns:..." declarations are attributes like others.
struct XmlNode {
    enum class Kind { Document, Element, Text, CData, Comment, Instruction, Dtd, EntityReference };

    Kind kind = Kind::Element;
    // An element's name, an instruction's target or an entity's name.
    QString name;
    // The text of a text, CDATA or comment, an instruction's data or the whole DTD.
    QString text;
    QList<std::pair<QString, QString>> attributes;
    std::vector<std::unique_ptr<XmlNode>> children;

    // Past this depth of elements a file is not the small one this reads.
    static constexpr int MaximumDepth = 256;

    bool hasAttribute(const QString &attribute) const;
    QString attribute(const QString &attribute) const;
    // Changes the attribute where it stands, or adds it last.
    void setAttribute(const QString &attribute, const QString &value);

    // The first child element of that name (whose attribute has that value, when one is named).
    XmlNode *child(const QString &tag, const QString &attribute = QString(), const QString &value = QString()) const;
    // That child element, added last when there is none.
    XmlNode &childOrNew(const QString &tag, const QString &attribute = QString(), const QString &value = QString());
    // The document's root element, or nothing.
    XmlNode *rootElement() const;

    // The document, or nothing when the bytes are not well-formed XML or nest too deep.
    static std::optional<XmlNode> read(const QByteArray &bytes);
    // The document in UTF-8 with its declaration, indented by two spaces a level.
    QByteArray write() const;
};

} // namespace zul
