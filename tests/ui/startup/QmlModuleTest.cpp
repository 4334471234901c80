// The Egd.Ui module as QML sees it: the process-wide singletons, the palette's colours that
// screens used to compute in QML, and the row kinds as enums.
#include "AlertPresenter.h"
#include "KeypadKey.h"
#include "OverlayController.h"
#include "Palette.h"
#include "SolutionListModel.h"
#include "UiModule.h"
#include "ViewStyle.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace egd;

Q_DECLARE_METATYPE(Appearance)

namespace {

// The value of `expression` bound to a property of `type` of a QML object of `engine`; invalid
// when it fails.
QVariant evaluate(QQmlEngine& engine, const QString& expression,
                  const QString& type = QStringLiteral("var")) {
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Egd.Ui 1.0\nQtObject { property %1 value: %2 }")
                          .arg(type, expression)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qWarning() << component.errors();
        return {};
    }
    return object->property("value");
}

} // namespace

class QmlModuleTest : public QObject {
    Q_OBJECT

private slots:
    void singletonsAreTheSharedInstances_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QObject*>("shared");
        QTest::newRow("palette") << "AppPalette" << static_cast<QObject*>(&Palette::shared());
        QTest::newRow("colour manager") << "ViewStyle" << static_cast<QObject*>(&ViewStyle::shared());
        QTest::newRow("overlays") << "OverlayController"
                                  << static_cast<QObject*>(&OverlayController::shared());
        QTest::newRow("alerts") << "AlertPresenter" << static_cast<QObject*>(&AlertPresenter::shared());
    }

    void singletonsAreTheSharedInstances() {
        QFETCH(QString, name);
        QFETCH(QObject*, shared);
        // Two engines one after the other, as the tests and the app make them: each sees the
        // shared instance, and the first one's end leaves it alive.
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            registerUiTypes(engine);
            QCOMPARE(evaluate(engine, name).value<QObject*>(), shared);
        }
        QCOMPARE(QJSEngine::objectOwnership(shared), QJSEngine::CppOwnership);
        // Still alive after both engines: its properties read as before.
        QVERIFY(shared->metaObject()->propertyCount() > 0);
    }

    // Colours the screens used to compute in QML, now in the palette: the same value in each
    // appearance as the former expression (`p` is the palette).
    void paletteMatchesFormerExpressions_data() {
        QTest::addColumn<Appearance>("appearance");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("expression");
        const struct {
            const char* property;
            const char* expression;
        } rows[] = {
            {"containerBackground", "p.dark ? \"#263238\" : \"#eceff1\""},
            {"segmentBackground", "p.dark ? \"#2c2c2e\" : \"#efece7\""},
            {"keyBackground", "p.dark ? \"#2c2c2e\" : \"#f4f1ec\""},
            {"keyBorder", "Qt.rgba(0, 0, 0, 0.08)"},
            {"alertBackground", "p.dark ? \"#2c2c2e\" : \"#f9f9f9\""},
            {"pressedHighlight", "Qt.rgba(0.5, 0.5, 0.5, 0.2)"},
            {"pressShade", "\"#000000\""},
            {"accentLightPressed", "Qt.darker(p.accentLight, 1.08)"},
            {"selectedRowBackground",
             "Qt.tint(p.background, Qt.rgba(p.accentLight.r, p.accentLight.g, p.accentLight.b, 0.25))"},
            {"destructive", "\"#d32f2f\""},
            {"contrastText", "\"white\""},
            {"placeholderDisabled", "p.dark ? p.secondaryGray : \"#6c6c70\""},
            {"toastBackground", "Qt.rgba(p.label.r, p.label.g, p.label.b, 0.8)"},
            {"loadingDim", "Qt.rgba(0, 0, 0, 0.7)"},
            {"dialogDim", "Qt.rgba(0, 0, 0, p.dark ? 0.6 : 0.4)"},
            {"transparent", "\"transparent\""},
        };
        for (Appearance appearance : {Appearance::light, Appearance::dark}) {
            const char* look = appearance == Appearance::dark ? "dark" : "light";
            for (const auto& row : rows)
                QTest::addRow("%s %s", look, row.property) << appearance << row.property << row.expression;
        }
    }

    void paletteMatchesFormerExpressions() {
        QFETCH(Appearance, appearance);
        QFETCH(QString, property);
        QFETCH(QString, expression);
        Palette palette([appearance] { return appearance; });
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("p"), &palette);
        const QVariant former = evaluate(engine, expression, QStringLiteral("color"));
        QVERIFY(former.isValid());
        const QColor expected = former.value<QColor>();
        const QColor actual = palette.property(property.toLatin1()).value<QColor>();
        QVERIFY2(actual.isValid(), qPrintable(property));
        QCOMPARE(actual.rgba64(), expected.rgba64());
    }

    void rowKindsAreEnums_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("value");
        QTest::newRow("insert key") << "KeypadKey.Insert" << int(KeypadKey::Insert);
        QTest::newRow("delete key") << "KeypadKey.Delete" << int(KeypadKey::Delete);
        QTest::newRow("calculate key") << "KeypadKey.Calculate" << int(KeypadKey::Calculate);
        QTest::newRow("step row") << "SolutionListModel.Step" << int(SolutionListModel::RowKind::Step);
        QTest::newRow("chart row") << "SolutionListModel.Chart" << int(SolutionListModel::RowKind::Chart);
        QTest::newRow("video row") << "SolutionListModel.Video" << int(SolutionListModel::RowKind::Video);
    }

    void rowKindsAreEnums() {
        QFETCH(QString, expression);
        QFETCH(int, value);
        QQmlEngine engine;
        registerUiTypes(engine);
        const QVariant result = evaluate(engine, expression);
        QVERIFY2(result.isValid(), qPrintable(expression));
        QCOMPARE(result.toInt(), value);
    }

    void keypadModelCarriesKindsAsNumbers() {
        // QML compares a key's kind with KeypadKey.Delete and the like, so the model must hold
        // the enum's number, not a name.
        int deletes = 0;
        for (const QVariant& key : KeypadKey::model()) {
            const QVariant kind = key.toMap().value(QStringLiteral("kind"));
            QCOMPARE(kind.typeId(), QMetaType::Int);
            deletes += kind.toInt() == KeypadKey::Delete;
        }
        QCOMPARE(deletes, 1);
    }
};

QTEST_MAIN(QmlModuleTest)
#include "QmlModuleTest.moc"
