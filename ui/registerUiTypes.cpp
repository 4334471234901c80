#include "registerUiTypes.h"

#include "AlertPresenter.h"
#include "AppDelegate.h"
#include "AppPageTabBarController.h"
#include "AppToolbarController.h"
#include "CalculateViewController.h"
#include "ColorManager.h"
#include "HistoryTableViewController.h"
#include "InputField.h"
#include "LeftViewController.h"
#include "ManualViewController.h"
#include "MenuToolbarController.h"
#include "SolutionTableModel.h"
#include "SolutionViewController.h"
#include "TarnColor.h"
#include "PictureProvider.h"
#include "TintedIconProvider.h"
#include "ViewManager.h"
#include "WindowHelper.h"

#include <QQmlEngine>

#ifdef EGD_HAVE_CHARTS
#include "ChartTypes.h"
#endif

#ifdef EGD_HAVE_MATHLABEL
#include "qt/MathLabel.h"
#endif

namespace egd {

namespace {
constexpr const char* uri = "Egd.Ui";
constexpr const char* byController = "made by the app's controllers";
} // namespace

void registerUiTypes(QQmlEngine& engine)
{
    static bool typesRegistered = false;
    if (!typesRegistered) {
        typesRegistered = true;
        qmlRegisterUncreatableType<AppDelegate>(uri, 1, 0, "AppDelegate", byController);
        qmlRegisterUncreatableType<AppToolbarController>(uri, 1, 0, "AppToolbarController", byController);
        qmlRegisterUncreatableType<AppPageTabBarController>(uri, 1, 0, "AppPageTabBarController", byController);
        qmlRegisterUncreatableType<MenuToolbarController>(uri, 1, 0, "MenuToolbarController", byController);
        qmlRegisterUncreatableType<SolutionViewController>(uri, 1, 0, "SolutionViewController", byController);
        qmlRegisterUncreatableType<SolutionTableModel>(uri, 1, 0, "SolutionTableModel", byController);
#ifdef EGD_HAVE_CHARTS
        registerChartTypes();
#endif
        qmlRegisterUncreatableType<CalculateViewController>(uri, 1, 0, "CalculateViewController", byController);
        qmlRegisterUncreatableType<InputField>(uri, 1, 0, "InputField", byController);
        AppPageTabBarController::setCalculatePageFactory([](AppPageTabBarController* tabs) { return new CalculateViewController(tabs); });
        qmlRegisterType<ManualViewController>(uri, 1, 0, "ManualViewController");
        qmlRegisterUncreatableType<HistoryTableViewController>(uri, 1, 0, "HistoryTableViewController", byController);
        qmlRegisterType<LeftViewController>(uri, 1, 0, "LeftViewController");
        qmlRegisterUncreatableType<AlertController>(uri, 1, 0, "AlertController", byController);
        qmlRegisterSingletonInstance(uri, 1, 0, "AlertPresenter", &AlertPresenter::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "TarnColor", &TarnColor::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "ColorManager", &ColorManager::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "ViewManager", &ViewManager::shared());
        qmlRegisterSingletonInstance(uri, 1, 0, "WindowHelper", &WindowHelper::shared());
#ifdef EGD_HAVE_MATHLABEL
        registerMathLabel();
#endif
    }
    // Singletons are shared between engines; no engine may delete them.
    for (QObject* shared : {static_cast<QObject*>(&TarnColor::shared()), static_cast<QObject*>(&ColorManager::shared()),
                            static_cast<QObject*>(&ViewManager::shared()), static_cast<QObject*>(&WindowHelper::shared()),
                            static_cast<QObject*>(&AlertPresenter::shared())})
        QQmlEngine::setObjectOwnership(shared, QQmlEngine::CppOwnership);
    // The engine owns its image providers.
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
    if (!engine.imageProvider(QStringLiteral("picture")))
        engine.addImageProvider(QStringLiteral("picture"), new PictureProvider);
}

} // namespace egd
