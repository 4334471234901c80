/*
 * Holds the current solution (steps, chart steps, result text, manual image name) plus the video
 * links, and pushes every change into the table model and emits solutionChanged. Sharing uses
 * three flags, m_sharing, m_shareImageReady and m_shareAlertDismissed. shareSolution shows the
 * loading overlay and asks for the alert, the image is drawn after the next frame, and the share
 * sheet is requested only when the image is ready and the alert is dismissed. Copying, PDF export
 * and printing pass through to SolutionClipboard and SolutionPrinting. The clearCurrentCalculation
 * notification, observed from the constructor, also clears the solution.
 */
#include "SolutionController.h"

#include "OverlayController.h"
#include "PageContainer.h"
#include "Palette.h"
#include "SolutionClipboard.h"
#include "SolutionPrinting.h"
#include "StepRowMetrics.h"
#include "ViewStyle.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Analytics.h"
#include "AnalyticsEvents.h"
#include "AnalyticsSteps.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "RemoteConfigManager.h"
#include "ShareImageRenderer.h"

Q_LOGGING_CATEGORY(lcSolution, "egd.solution")

namespace egd {

namespace {

void logSolutionEvent(const QString& name, const QVariantMap& parameters) {
    logEvent(name, parameters);
}

// Reads the shared palette at each call, so the share image follows the current light or dark
// look. The chart colours start from the standard theme for that look, then take the palette's
// colours as hex strings.
ShareImageStyle paletteStyle() {
    const Palette& palette = Palette::shared();
    ShareImageStyle style;
    style.dark = palette.isDark();
    style.background = palette.background();
    style.text = palette.label();
    style.secondaryText = palette.secondaryGray();
    style.headerBackground = palette.tabOrange();
    style.headerText = palette.onBrandText();
    style.chartTheme = SplineChartTheme::standard(style.dark);
    style.chartTheme.gray = ViewStyle::hexString(palette.secondaryGray());
    style.chartTheme.background = ViewStyle::hexString(palette.background());
    style.chartTheme.label = ViewStyle::hexString(palette.label());
    style.chartTheme.defaultSeries = ViewStyle::hexString(palette.chartSeries());
    return style;
}

} // namespace

// The tab title is set at once, so the tab starts disabled when there are no steps. The
// notification lets any part of the app clear this page without holding the controller.
SolutionController::SolutionController(PageContainer* tabs, QObject* parent) : QObject(parent), m_tabs(tabs) {
    refreshTabTitle();
    NotificationCenter::shared().observe(QString::fromLatin1(NotificationName::clearCurrentCalculation), this,
                                         [this](const QVariantMap&) { clearSolution(); });
}

SolutionController::~SolutionController() {
    // A stack replaced while the image renders must not leave the window covered.
    if (m_sharing && !m_shareImageReady)
        OverlayController::shared().hideLoadingOverlay();
}

// The tab is refreshed before the table so that its enabled state matches hasSolution when
// solutionChanged fires.
void SolutionController::setSolutionSteps(std::vector<SolutionStep> steps) {
    m_solutionSteps = std::move(steps);
    refreshTabTitle();
    updateTable();
}

// With no quantity the result text becomes empty, so copyResult then returns false.
void SolutionController::setSolvedQuantity(const std::optional<SolvedQuantity>& solved) {
    m_resultText = solved ? SolutionClipboard::resultText(*solved) : QString();
    emit solutionChanged();
}

// Empty text, or no clipboard, returns false without a toast; the toast shows only after the text
// was set.
bool SolutionController::copyToClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text.isEmpty() || !clipboard)
        return false;
    clipboard->setText(text);
    //: Toast after the result or steps were put on the clipboard
    OverlayController::shared().showToast(qtTrId("copiedToClipboard"));
    return true;
}

bool SolutionController::copyResult() {
    return copyToClipboard(m_resultText);
}

// The index is checked against the step vector, so an out-of-range index from QML returns false
// instead of reading past the end.
bool SolutionController::copyStep(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= int(m_solutionSteps.size()))
        return false;
    return copyToClipboard(SolutionClipboard::stepLatex(m_solutionSteps[std::size_t(stepIndex)]));
}

bool SolutionController::copyAllSteps() {
    if (m_solutionSteps.empty())
        return false;
    return copyToClipboard(SolutionClipboard::alignBlock(m_solutionSteps));
}

void SolutionController::setChartSteps(std::vector<ChartStep> chartSteps) {
    m_chartSteps = std::move(chartSteps);
    updateTable();
}

void SolutionController::setManualImageName(const QString& name) {
    m_manualImageName = name;
    emit solutionChanged();
}

// An equal list returns early, so pageShown fetching the same links again does not reset the table
// model.
void SolutionController::setVideoUrlStrings(const QStringList& urls) {
    if (urls == m_videoUrlStrings)
        return;
    m_videoUrlStrings = urls;
    updateTable();
}

void SolutionController::setReferenceWidth(qreal width) {
    // Rejects NaN, infinity, widths under one point and widths fuzzy-equal to the current one, so
    // the share layout never gets a useless width and no redundant signal fires.
    if (!std::isfinite(width) || width < 1 || qFuzzyCompare(width, m_referenceWidth))
        return;
    m_referenceWidth = width;
    emit referenceWidthChanged();
}

// Every content change ends here. The model receives copies of the three lists (its parameters are
// by value), the controller keeps its own, and the model is reset as a whole.
void SolutionController::updateTable() {
    m_tableModel.setContents(m_solutionSteps, m_chartSteps, m_videoUrlStrings);
    emit solutionChanged();
}

QVariantList SolutionController::solutionStepList() const {
    return analyticsStepList(m_solutionSteps);
}

int SolutionController::stepRowHeight(int row) const {
    if (row < 0 || row >= static_cast<int>(m_solutionSteps.size()))
        return 0;
    return StepRowMetrics::stepRowHeight(m_solutionSteps[static_cast<std::size_t>(row)]);
}

// The video links are kept, since they come from the remote configuration and not from the
// solution.
void SolutionController::clearSolution() {
    m_solutionSteps.clear();
    m_chartSteps.clear();
    m_manualImageName.clear();
    m_resultText.clear();
    refreshTabTitle();
    updateTable();
}

// A replaced source, when set, takes the place of the remote configuration.
void SolutionController::pageShown() {
    refreshTabTitle();
    setVideoUrlStrings(m_videoUrlSource ? m_videoUrlSource()
                                        : RemoteConfigManager::shared().videoUrls(QStringLiteral("EGD")));
}

void SolutionController::refreshTabTitle() {
    if (m_tabs) {
        //: Pagebar title for result view
        m_tabs->setTabTitle(this, qtTrId("Result"), hasSolution());
    }
}

void SolutionController::showManual() {
    if (!m_manualImageName.isEmpty())
        OverlayController::shared().showManual(m_manualImageName);
}

void SolutionController::shareSolution() {
    // The tap is logged before the guard, so taps with no steps or during a running share are
    // counted too.
    logSolutionEvent(QString::fromLatin1(AnalyticsEvent::tappedShare),
                     {{QString::fromLatin1(AnalyticsParameter::solutionSteps), solutionStepList()},
                      {QString::fromLatin1(AnalyticsParameter::solutionStepsCount),
                       static_cast<int>(m_solutionSteps.size())}});
    if (m_solutionSteps.empty() || m_sharing)
        return;
    // All three flags and the old image are reset before anything is shown, so state left from an
    // earlier share cannot let presentShareSheetIfReady fire early.
    m_sharing = true;
    m_shareImageReady = false;
    m_shareAlertDismissed = false;
    m_shareImage = QImage();
    emit sharingChanged();

    OverlayController::shared().showLoadingOverlay();
    //: Title of the alert shown while the share image is made
    const QString title = qtTrId("sharingImageQualityTitle");
    //: Message of the alert shown while the share image is made
    const QString message = qtTrId("sharingImageQualityText");
    emit shareAlertRequested(title, message);
    // Queued behind the overlay's own queued call, so the overlay is set when this runs.
    QTimer::singleShot(0, this, &SolutionController::drawShareImageAfterNextFrame);
}

void SolutionController::drawShareImageAfterNextFrame() {
    // Takes the first exposed Quick window among the top-level windows; with none, the image is
    // drawn at once.
    QQuickWindow* window = nullptr;
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(candidate); quick && quick->isExposed()) {
            window = quick;
            break;
        }
    }
    if (!window) {
        finishShareImage();
        return;
    }
    // Drawing holds the thread, so the overlay must reach the screen first: the drawing starts
    // after the next frame, or after a short while when the window shows no frame.
    auto started = std::make_shared<bool>(false);
    // The shared flag makes the drawing run once, whichever comes first, the frameSwapped
    // connection or the 300 ms timer; std::exchange returns the earlier value, so the later caller
    // returns.
    const auto start = [this, started] {
        if (std::exchange(*started, true))
            return;
        finishShareImage();
    };
    connect(window, &QQuickWindow::frameSwapped, this, start,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(300, this, start);
    // Asks for a frame, so frameSwapped arrives even when nothing else on screen changes.
    window->update();
}

QImage SolutionController::renderShareImage() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The scale is at least 2: a 1x screen still gets a 2x image, while a 3x screen gives 3.
    const qreal scale = std::max<qreal>(2.0, screen ? screen->devicePixelRatio() : 1.0);
    return ShareImageRenderer(paletteStyle(), m_referenceWidth, scale).render(m_solutionSteps, m_chartSteps);
}

void SolutionController::finishShareImage() {
    m_shareImage = renderShareImage();
    if (m_shareImage.isNull())
        qCWarning(lcSolution) << "the share image could not be made";
    // Ready is set and the overlay hidden even when rendering failed, so the share can end;
    // presentShareSheetIfReady then offers nothing.
    m_shareImageReady = true;
    OverlayController::shared().hideLoadingOverlay();
    presentShareSheetIfReady();
}

void SolutionController::shareAlertDismissed() {
    // A dismissal with no share running is ignored.
    if (!m_sharing)
        return;
    m_shareAlertDismissed = true;
    presentShareSheetIfReady();
}

// Called from finishShareImage and from shareAlertDismissed; only the later of the two passes all
// three checks. Sharing ends before the null check, so a failed image also ends the sharing state.
void SolutionController::presentShareSheetIfReady() {
    if (!m_sharing || !m_shareImageReady || !m_shareAlertDismissed)
        return;
    m_sharing = false;
    emit sharingChanged();
    if (m_shareImage.isNull())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(m_shareImage);
    // The folder given with the signal is the suggested file's URL with "solution.png" stripped
    // off.
    const QUrl file =
        SolutionPrinting::suggestedSaveFile(QStandardPaths::PicturesLocation, QStringLiteral("solution.png"));
    emit shareSheetRequested(file.adjusted(QUrl::RemoveFilename), file);
}

bool SolutionController::saveShareImage(const QUrl& file) {
    // A URL that is not a local file is used in its string form.
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (m_shareImage.isNull() || path.isEmpty()) {
        //: Toast when the share image cannot be saved
        OverlayController::shared().showToast(qtTrId("shareImageSaveFailed"));
        return false;
    }
    // The check ignores case: "Result.PNG" stays as it is, while "result" becomes "result.png".
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    if (!m_shareImage.save(path, "PNG")) {
        qCWarning(lcSolution) << "cannot write the share image to" << QDir::toNativeSeparators(path);
        OverlayController::shared().showToast(qtTrId("shareImageSaveFailed"));
        return false;
    }
    // The folder is remembered only after a successful write.
    SolutionPrinting::rememberSaveFolder(path);
    //: Toast after the share image was saved; it is on the clipboard too
    OverlayController::shared().showToast(qtTrId("shareImageSaved"));
    return true;
}

SolutionDocument SolutionController::document() const {
    return SolutionDocument(m_solutionSteps, m_chartSteps, m_resultText);
}

void SolutionController::exportPdf() {
    if (!hasSolution())
        return;
    const QUrl file = SolutionPrinting::suggestedPdfFile();
    emit pdfSaveRequested(file.adjusted(QUrl::RemoveFilename), file);
}

bool SolutionController::savePdf(const QUrl& file) {
    return SolutionPrinting::savePdf(document(), file);
}

bool SolutionController::printSolution() {
    // With no solution this returns false before the print dialog opens.
    return hasSolution() && SolutionPrinting::printWithDialog(document());
}

} // namespace egd
