// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/help/help_document.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include "commands/help_text.h"
#include "desktop/painting/picture_files.h"
#include "desktop/platform/program_identity.h"

namespace pimo::desktop {

namespace {

constexpr double kMarginPixels = 12;  // between the text and the window's edges
QString resourceText(const char* resource)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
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
    return QString::fromStdString(filledHelpText(resourceText(kHelpTextResource).toStdString(),
                                                 programVersion().toStdString()));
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
