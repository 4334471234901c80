#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

class QQuickItem;

namespace egd {

// The toast, the loading overlay and the manual sheet. The QML shell draws them; this object
// decides when and where. It also knows the modal layers open over the window (cards, sheets,
// alerts, pickers): while any is open no key reaches the screens behind it, and when the last
// closes the keyboard goes back to the item that had it before the first opened.
class OverlayController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loadingOverlayVisible READ loadingOverlayVisible NOTIFY loadingOverlayVisibleChanged)
    Q_PROPERTY(int toastHoldMs MEMBER toastHoldMs CONSTANT)
    Q_PROPERTY(int toastFadeMs MEMBER toastFadeMs CONSTANT)
    // Height above the window's bottom edge that a toast keeps clear (the keypad's bottom row
    // while the calculate page is shown); 0 for none.
    Q_PROPERTY(qreal toastClearance READ toastClearance WRITE setToastClearance NOTIFY toastClearanceChanged)
    // True while a card, sheet, alert or picker is open over the window.
    Q_PROPERTY(bool modalOpen READ isModalOpen NOTIFY modalOpenChanged)

public:
    static constexpr int toastHoldMs = 3000; // before the fade starts
    static constexpr int toastFadeMs = 2000;
    static constexpr int loadingOverlayTag = 8989;

    explicit OverlayController(QObject* parent = nullptr);
    static OverlayController& shared();

    // Shown only while the app has a window.
    Q_INVOKABLE void showToast(const QString& text);
    // Frame of a toast whose text needs textHeight at 0.9 x the root width: it grows upward
    // from 80 points above the bottom edge.
    Q_INVOKABLE static QRectF toastRect(qreal rootWidth, qreal rootHeight, qreal textHeight);

    // Both are queued: calling them from a handler never changes the screen mid-event.
    Q_INVOKABLE void showLoadingOverlay();
    Q_INVOKABLE void hideLoadingOverlay();
    bool loadingOverlayVisible() const { return m_loadingOverlayVisible; }

    qreal toastClearance() const { return m_toastClearance; }
    void setToastClearance(qreal clearance);

    // Presents a new manual sheet showing the picture of that name.
    Q_INVOKABLE void showManual(const QString& imageName);

    // `layer` opened over the window; `focusItem` is the item that holds the keyboard as it
    // opens (remembered when it is the first layer). A layer destroyed without closing counts
    // as closed.
    Q_INVOKABLE void modalOpened(QObject* layer, QQuickItem* focusItem);
    // `layer` closed. When it was the last, the keyboard goes back to the remembered item, or,
    // when that is gone or hidden, focusReturnFailed() asks the screens to take it.
    Q_INVOKABLE void modalClosed(QObject* layer);
    bool isModalOpen() const { return !m_modals.isEmpty(); }
    // Whether `layer` is the latest open layer (the one that Escape closes).
    Q_INVOKABLE bool isTopModal(QObject* layer) const;

signals:
    void toastRequested(const QString& text);
    void manualRequested(const QString& imageName);
    void loadingOverlayVisibleChanged();
    void toastClearanceChanged();
    void modalOpenChanged();
    void focusReturnFailed();

private:
    void setLoadingOverlayVisible(bool visible);
    bool m_loadingOverlayVisible = false;
    qreal m_toastClearance = 0;
    QList<QPointer<QObject>> m_modals;
    QPointer<QQuickItem> m_focusBeforeModals;
};

} // namespace egd
