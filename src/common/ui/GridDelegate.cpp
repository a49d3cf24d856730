/*
 * Paints every grid cell in two passes: the style first draws the background, selection and, for
 * Text columns, the formatted text and any icon, and the delegate then draws the check indicator,
 * icon or picture of other columns itself inside a small margin. Pictures come from the model's
 * raw value; byte pictures are decoded and scaled once per content and cell size and kept in
 * QPixmapCache. With a valid focus colour, the style's own focus frame is suppressed and a
 * one-pixel frame in that colour is drawn over the cell last.
 */
#include "common/ui/GridDelegate.h"

#include "common/ui/GridColumn.h"
#include "common/ui/GridModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace {

// The picture of a cell value scaled into the size, kept in the pixmap cache
// so that a picture is decoded once per size and not on every paint.
QPixmap picture(const QVariant &value, const QSize &size)
{
    // A zero-size cell, such as a collapsed column or row, gets no picture, so nothing is decoded
    // or scaled to nothing.
    if (size.isEmpty())
        return {};
    QImage image;
    QString key;
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isEmpty())
            return {};
        // The key joins the content hash, the byte count and the target size, so the same bytes
        // shown at 64x40 and at 64x20 are kept as two separate cached pixmaps.
        key = QStringLiteral("dernova-grid-%1-%2-%3x%4")
                  .arg(qHash(bytes), 0, 16).arg(bytes.size()).arg(size.width()).arg(size.height());
        QPixmap kept;
        if (QPixmapCache::find(key, &kept))
            return kept;
        image.loadFromData(bytes);
        break;
    }
    // QImage and QPixmap values get no cache key, so they are converted and scaled again on every
    // paint.
    case QMetaType::QImage:
        image = value.value<QImage>();
        break;
    case QMetaType::QPixmap:
        image = value.value<QPixmap>().toImage();
        break;
    default:
        return {};
    }
    if (image.isNull())
        return {};
    // Images that already fit are used at their own size and are never enlarged; larger ones
    // shrink with their aspect ratio kept, e.g. 200x100 into a 60x20 cell gives 40x20.
    QPixmap scaled = QPixmap::fromImage(image.size().boundedTo(size) == image.size()
                                            ? image
                                            : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (!key.isEmpty())
        QPixmapCache::insert(key, scaled);
    return scaled;
}

} // namespace

GridDelegate::GridDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void GridDelegate::setFocusColor(const QColor &color)
{
    m_focusColor = color;
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    // Clearing HasFocus keeps the style from drawing its own frame under the coloured one.
    const bool ownFocusFrame = m_focusColor.isValid() && (opt.state & QStyle::State_HasFocus);
    if (ownFocusFrame)
        opt.state &= ~QStyle::State_HasFocus;

    using Editor = GridColumn::Editor;
    const auto editor = Editor(index.data(GridModel::EditorRole).toInt());
    const Qt::CheckState checkState = opt.checkState;
    QIcon icon;
    // For non-text cells the check, decoration and text are removed so the style paints only
    // background and selection; the icon and check state were saved first because they are drawn
    // below.
    if (editor != Editor::Text) {
        icon = opt.icon;
        opt.features &= ~(QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                          | QStyleOptionViewItem::HasDisplay);
        opt.icon = QIcon();
        opt.text.clear();
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // Custom content sits 2 px in from the sides and 1 px from the top and bottom, so it never
    // touches the grid lines or the focus frame.
    const QRect inner = opt.rect.adjusted(2, 1, -2, -1);
    switch (editor) {
    case Editor::Text:
        break;
    case Editor::CheckBox: {
        QStyleOptionViewItem check = opt;
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, widget),
                         style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, widget));
        check.rect = QStyle::alignedRect(opt.direction, opt.displayAlignment, size, inner);
        check.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        // Only Checked shows as on; any other state, including partially checked, is drawn as off.
        check.state |= checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
        break;
    }
    case Editor::Icon:
        if (!icon.isNull()) {
            // Icons are drawn at most 16x16 and shrink further to fit the inner rectangle of short
            // rows.
            QSize size = icon.actualSize(QSize(16, 16));
            size = size.boundedTo(inner.size());
            icon.paint(painter, QStyle::alignedRect(opt.direction, opt.displayAlignment, size, inner));
        }
        break;
    case Editor::Picture: {
        const QPixmap pixmap = picture(index.data(GridModel::RawValueRole), inner.size());
        if (!pixmap.isNull()) {
            // The logical size is used so that a pixmap with a device pixel ratio above 1 is
            // placed by its on-screen size.
            const QSize size = pixmap.deviceIndependentSize().toSize();
            painter->drawPixmap(QStyle::alignedRect(opt.direction, opt.displayAlignment, size, inner), pixmap);
        }
        break;
    }
    }

    if (ownFocusFrame) {
        painter->save();
        painter->setPen(m_focusColor);
        painter->setBrush(Qt::NoBrush);
        // Drawn last so it stays above any picture; the -1 adjustment keeps the right and bottom
        // edges inside the cell rectangle.
        painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}
