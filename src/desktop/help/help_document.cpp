// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/help/help_document.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include "commands/help_figures.h"
#include "desktop/help/help_keys.h"
#include "desktop/painting/picture_files.h"
#include "desktop/platform/program_identity.h"

namespace pimo::desktop {

namespace {

constexpr double kMarginPixels = 12;  // between the text and the window's edges
const QString kVersionField = QStringLiteral("{{version}}");
const QString kKeysField = QStringLiteral("{{touches}}");

QString resourceText(const char* resource)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The target's centre from the muzzle at every cannon position, as two
// tables of a row each for the angle, the distance and the height.
QString sightingsTables()
{
    constexpr std::size_t kColumns = 10;
    const auto sightings = targetSightings();
    QString html;
    for (std::size_t first = 0; first < sightings.size(); first += kColumns) {
        const std::size_t end = std::min(first + kColumns, sightings.size());
        QString angles = QStringLiteral("<tr><td class=\"entete\">α</td>");
        QString distances =
            QStringLiteral("<tr class=\"rayure\"><td class=\"entete\"><i>D</i> (m)</td>");
        QString heights = QStringLiteral("<tr><td class=\"entete\"><i>h</i> (m)</td>");
        for (std::size_t i = first; i < end; ++i) {
            angles += QStringLiteral("<td>%1°</td>").arg(sightings[i].degrees);
            distances += QStringLiteral("<td>%1</td>").arg(sightings[i].distance);
            heights += QStringLiteral("<td>%1</td>").arg(sightings[i].below);
        }
        html += QStringLiteral("<table class=\"cible\" cellspacing=\"0\">") + angles +
                QStringLiteral("</tr>") + distances + QStringLiteral("</tr>") + heights +
                QStringLiteral("</tr></table>");
    }
    return html;
}

// The version, the key list and the figures the core reckons, in place of their fields.
void fillFigures(QString& html)
{
    html.replace(kVersionField, programVersion());
    html.replace(kKeysField, keyListHtml(keyList()));
    html.replace(QStringLiteral("{{cible}}"), sightingsTables());
    for (const HelpFigure& figure : helpFigures()) {
        html.replace(
            QString::fromUtf8(figure.field.data(), static_cast<qsizetype>(figure.field.size())),
            QString::fromStdString(figure.text));
    }
}

QStringList pictureNamesIn(const QString& html)
{
    static const QRegularExpression source(QStringLiteral(R"re(<img\s+src="([^"]+)")re"));
    QStringList names;
    for (const QRegularExpressionMatch& match : source.globalMatch(html)) {
        names << match.captured(1);
    }
    names.removeDuplicates();
    return names;
}

}  // namespace

QString scaledStyleSheet(const QString& css, double scale)
{
    static const QRegularExpression length(QStringLiteral(R"((\d+(?:\.\d+)?)px)"));
    QString scaled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : length.globalMatch(css)) {
        const double pixels = match.captured(1).toDouble();
        const long shown = pixels > 0 ? std::max(1L, std::lround(pixels * scale)) : 0;
        scaled += QStringView(css).mid(copied, match.capturedStart() - copied);
        scaled += QString::number(shown) + QStringLiteral("px");
        copied = match.capturedEnd();
    }
    scaled += QStringView(css).mid(copied);
    return scaled;
}

QStringList helpPictureNames()
{
    return pictureNamesIn(resourceText(kHelpTextResource));
}

QString helpText()
{
    QString html = resourceText(kHelpTextResource);
    fillFigures(html);
    return html;
}

void writeHelp(QTextDocument& document, PictureLibrary& pictures, double scale, qreal pixelRatio)
{
    const QString html = helpText();
    // Named by their place in the resources, drawn here at their shown size.
    for (const QString& name : pictureNamesIn(html)) {
        const Picture picture = pictureOfResource(QStringLiteral(":/") + name);
        const PixelSize design = pictureSize(picture);
        document.addResource(
            QTextDocument::ImageResource, QUrl(name),
            pictures.pixmap(picture, QSizeF(design.width, design.height) * scale, pixelRatio));
    }
    document.setDefaultStyleSheet(scaledStyleSheet(resourceText(kHelpStyleResource), scale));
    document.setDocumentMargin(kMarginPixels * scale);
    document.setHtml(html);
}

}  // namespace pimo::desktop
