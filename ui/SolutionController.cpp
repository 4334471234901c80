/*
 * Keeps the current solution's steps and chart steps, feeds them to the table model and the result
 * tab's title, and runs the sharing flow. Sharing is tracked by sharing_, shareImageReady_ and
 * shareAlertDismissed_. shareSolution shows a loading overlay and an alert, the image is drawn
 * once the overlay is on screen, and the share sheet is requested only after both the image is
 * done and the alert is dismissed, in either order. saveShareImage later writes the kept image as
 * PNG. A clear-calculation notification empties the solution through handleClearAllButton.
 */
#include "SolutionController.h"

#include "PageContainer.h"
#include "ColorManager.h"
#include "StepRowMetrics.h"
#include "Palette.h"
#include "OverlayController.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Analytics.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "ShareImageRenderer.h"

Q_LOGGING_CATEGORY(lcSolution, "egd.solution")

namespace egd {

namespace {

void logSolutionEvent(const QString& name, const QVariantMap& parameters)
{
    logEvent(name, parameters);
}

// Starts from the standard chart theme for the palette's remembered appearance, then overrides its
// colours with palette colours given as hex strings.
ShareImageStyle paletteStyle()
{
    const Palette& palette = Palette::shared();
    ShareImageStyle style;
    style.dark = palette.isDark();
    style.background = palette.background();
    style.text = palette.label();
    style.secondaryText = palette.secondaryGray();
    style.headerBackground = palette.tabOrange();
    style.headerText = palette.darkText();
    style.chartTheme = SplineChartTheme::standard(style.dark);
    style.chartTheme.gray = ColorManager::hexString(palette.secondaryGray());
    style.chartTheme.background = ColorManager::hexString(palette.background());
    style.chartTheme.label = ColorManager::hexString(palette.label());
    style.chartTheme.defaultSeries = ColorManager::hexString(palette.pink());
    return style;
}

} // namespace

SolutionController::SolutionController(PageContainer* tabs, QObject* parent)
    : QObject(parent), tabs_(tabs)
{
    // The tab title is set at once so the tab is labelled before any steps arrive.
    refreshTabTitle();
    NotificationCenter::shared().observe(
        QString::fromLatin1(NotificationName::clearCurrentCalculation), this,
        [this](const QVariantMap&) { handleClearAllButton(); });
}

SolutionController::~SolutionController()
{
    // A stack replaced while the image renders must not leave the window covered.
    if (sharing_ && !shareImageReady_)
        OverlayController::shared().hideLoadingOverlay();
}

void SolutionController::setSolutionSteps(std::vector<SolutionStep> steps)
{
    solutionSteps_ = std::move(steps);
    refreshTabTitle();
    updateTable();
}

void SolutionController::setChartSteps(std::vector<ChartStep> chartSteps)
{
    chartSteps_ = std::move(chartSteps);
    updateTable();
}

void SolutionController::setManualImageName(const QString& name)
{
    manualImageName_ = name;
    emit solutionChanged();
}

void SolutionController::setVideoUrlStrings(const QStringList& urls)
{
    if (urls == videoUrlStrings_)
        return;
    videoUrlStrings_ = urls;
    updateTable();
}

void SolutionController::setReferenceWidth(qreal width)
{
    // Rejects NaN, infinities, widths below 1 and values that differ from the current one only by
    // rounding. Example: 0.5 is ignored.
    if (!std::isfinite(width) || width < 1 || qFuzzyCompare(width, referenceWidth_))
        return;
    referenceWidth_ = width;
    emit referenceWidthChanged();
}

void SolutionController::updateTable()
{
    // Every content change goes through here, so the table and the solutionChanged listeners
    // always see the same steps.
    tableModel_.setContents(solutionSteps_, chartSteps_, videoUrlStrings_);
    emit solutionChanged();
}

QVariantList SolutionController::solutionStepList() const
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(solutionSteps_.size()));
    for (const SolutionStep& step : solutionSteps_) {
        list.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(step.title)},
                                {QStringLiteral("latexString"), QString::fromStdString(step.latexString)}});
    }
    return list;
}

int SolutionController::stepRowHeight(int row) const
{
    if (row < 0 || row >= static_cast<int>(solutionSteps_.size()))
        return 0;
    return StepRowMetrics::stepRowHeight(solutionSteps_[static_cast<std::size_t>(row)]);
}

void SolutionController::clearSolution()
{
    solutionSteps_.clear();
    chartSteps_.clear();
    manualImageName_.clear();
    refreshTabTitle();
    updateTable();
}

void SolutionController::refreshTabTitle()
{
    // tabs_ may be null, in which case there is no tab to update. The third argument marks whether
    // there is a solution.
    if (tabs_) {
        //: Pagebar title for result view
        tabs_->setTabTitle(this, qtTrId("Result"), hasSolution());
    }
}

void SolutionController::manualButtonPressed()
{
    if (!manualImageName_.isEmpty())
        OverlayController::shared().showManual(manualImageName_);
}

void SolutionController::shareSolution()
{
    // Logging comes before the checks, so empty or repeated taps are counted too.
    logSolutionEvent(QStringLiteral("tarn_tapped_share"),
                     {{QStringLiteral("solutionSteps"), solutionStepList()},
                      {QStringLiteral("solutionStepsCount"), static_cast<int>(solutionSteps_.size())}});
    // A tap while a share is already running is ignored.
    if (solutionSteps_.empty() || sharing_)
        return;
    sharing_ = true;
    shareImageReady_ = false;
    shareAlertDismissed_ = false;
    // Drops the previous image, so saving before this round finishes fails instead of writing
    // stale output.
    shareImage_ = QImage();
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

void SolutionController::drawShareImageAfterNextFrame()
{
    QQuickWindow* window = nullptr;
    // Uses the first exposed Qt Quick window. Without one, there is no frame to wait for and the
    // image is drawn at once.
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
    const auto start = [this, started] {
        if (std::exchange(*started, true))
            return;
        finishShareImage();
    };
    // The single-shot queued connection drops itself after the first frame, and the drawing runs
    // after the frameSwapped emission returns.
    connect(window, &QQuickWindow::frameSwapped, this, start,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(300, this, start);
    // Requests a frame so frameSwapped arrives even when nothing else changes on screen.
    window->update();
}

QImage SolutionController::renderShareImage() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The scale is never below 2. Example: a screen ratio of 1.0 gives 2, and 3.0 gives 3.
    const qreal scale = std::max<qreal>(2.0, screen ? screen->devicePixelRatio() : 1.0);
    return ShareImageRenderer(paletteStyle(), referenceWidth_, scale).render(solutionSteps_, chartSteps_);
}

void SolutionController::finishShareImage()
{
    shareImage_ = renderShareImage();
    if (shareImage_.isNull())
        qCWarning(lcSolution) << "the share image could not be made";
    // A null image still counts as ready, so the flow can end and the overlay is removed.
    shareImageReady_ = true;
    OverlayController::shared().hideLoadingOverlay();
    presentShareSheetIfReady();
}

void SolutionController::shareAlertDismissed()
{
    if (!sharing_)
        return;
    shareAlertDismissed_ = true;
    presentShareSheetIfReady();
}

void SolutionController::presentShareSheetIfReady()
{
    // Runs after the image is ready and after the alert is dismissed; whichever comes second
    // proceeds past this check.
    if (!sharing_ || !shareImageReady_ || !shareAlertDismissed_)
        return;
    // sharing_ is cleared before the image check, so a failed image still ends the flow without a
    // share sheet.
    sharing_ = false;
    emit sharingChanged();
    if (shareImage_.isNull())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(shareImage_);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the Pictures folder is unknown or missing.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    emit shareSheetRequested(QUrl::fromLocalFile(folder),
                             QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("solution.png"))));
}

bool SolutionController::saveShareImage(const QUrl& file)
{
    // A non-local URL is used as a plain path string.
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (shareImage_.isNull() || path.isEmpty()) {
        //: Toast when the share image cannot be saved
        OverlayController::shared().showToast(qtTrId("shareImageSaveFailed"));
        return false;
    }
    // The suffix check ignores case: "a.PNG" is kept, and "a" becomes "a.png".
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    if (!shareImage_.save(path, "PNG")) {
        qCWarning(lcSolution) << "cannot write the share image to" << QDir::toNativeSeparators(path);
        OverlayController::shared().showToast(qtTrId("shareImageSaveFailed"));
        return false;
    }
    //: Toast after the share image was saved; it is on the clipboard too
    OverlayController::shared().showToast(qtTrId("shareImageSaved"));
    return true;
}

} // namespace egd
