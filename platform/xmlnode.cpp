#include "xmlnode.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace zul {

namespace {

XmlNode &added(XmlNode &parent, XmlNode::Kind kind, const QString &name = QString(), const QString &text = QString())
{
    auto node = std::make_unique<XmlNode>();
    node->kind = kind;
    node->name = name;
    node->text = text;
    parent.children.push_back(std::move(node));
    return *parent.children.back();
}

void writeNode(QXmlStreamWriter &writer, const XmlNode &node)
{
    switch (node.kind) {
    case XmlNode::Kind::Document:
        for (const auto &child : node.children)
            writeNode(writer, *child);
        break;
    case XmlNode::Kind::Element:
        writer.writeStartElement(node.name);
        for (const auto &[name, value] : node.attributes)
            writer.writeAttribute(name, value);
        for (const auto &child : node.children)
            writeNode(writer, *child);
        writer.writeEndElement();
        break;
    case XmlNode::Kind::Text:
        writer.writeCharacters(node.text);
        break;
    case XmlNode::Kind::CData:
        writer.writeCDATA(node.text);
        break;
    case XmlNode::Kind::Comment:
        writer.writeComment(node.text);
        break;
    case XmlNode::Kind::Instruction:
        writer.writeProcessingInstruction(node.name, node.text);
        break;
    case XmlNode::Kind::Dtd:
        writer.writeDTD(node.text);
        break;
    case XmlNode::Kind::EntityReference:
        writer.writeEntityReference(node.name);
        break;
    }
}

} // namespace

bool XmlNode::hasAttribute(const QString &attribute) const
{
    for (const auto &[name, value] : attributes) {
        if (name == attribute)
            return true;
    }
    return false;
}

QString XmlNode::attribute(const QString &attribute) const
{
    for (const auto &[name, value] : attributes) {
        if (name == attribute)
            return value;
    }
    return QString();
}

void XmlNode::setAttribute(const QString &attribute, const QString &value)
{
    for (auto &[name, old] : attributes) {
        if (name == attribute) {
            old = value;
            return;
        }
    }
    attributes.append({ attribute, value });
}

XmlNode *XmlNode::child(const QString &tag, const QString &attribute, const QString &value) const
{
    for (const auto &node : children) {
        if (node->kind == Kind::Element && node->name == tag
            && (attribute.isEmpty() || node->attribute(attribute) == value))
            return node.get();
    }
    return nullptr;
}

XmlNode &XmlNode::childOrNew(const QString &tag, const QString &attribute, const QString &value)
{
    if (XmlNode *found = child(tag, attribute, value))
        return *found;
    XmlNode &node = added(*this, Kind::Element, tag);
    if (!attribute.isEmpty())
        node.setAttribute(attribute, value);
    return node;
}

XmlNode *XmlNode::rootElement() const
{
    for (const auto &node : children) {
        if (node->kind == Kind::Element)
            return node.get();
    }
    return nullptr;
}

std::optional<XmlNode> XmlNode::read(const QByteArray &bytes)
{
    XmlNode document;
    document.kind = Kind::Document;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    // The open elements, innermost last; the document stands below them.
    std::vector<XmlNode *> open { &document };
    while (!reader.atEnd()) {
        XmlNode &parent = *open.back();
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (static_cast<int>(open.size()) > MaximumDepth)
                return std::nullopt;
            XmlNode &element = added(parent, Kind::Element, reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.attributes.append({ attribute.qualifiedName().toString(), attribute.value().toString() });
            open.push_back(&element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                added(parent, Kind::CData, QString(), reader.text().toString());
            else if (!reader.isWhitespace())
                added(parent, Kind::Text, QString(), reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            added(parent, Kind::Comment, QString(), reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            added(parent, Kind::Instruction, reader.processingInstructionTarget().toString(),
                reader.processingInstructionData().toString());
            break;
        case QXmlStreamReader::DTD:
            added(parent, Kind::Dtd, QString(), reader.text().toString());
            break;
        case QXmlStreamReader::EntityReference:
            added(parent, Kind::EntityReference, reader.name().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !document.rootElement())
        return std::nullopt;
    return document;
}

QByteArray XmlNode::write() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writeNode(writer, *this);
    writer.writeEndDocument();
    bytes.append('\n');
    return bytes;
}

} // namespace zul
