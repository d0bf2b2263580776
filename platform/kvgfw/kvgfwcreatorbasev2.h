#pragma once

#include "kvgfwexport.h"

#include <QString>
#include <QtCore/qnamespace.h>

class KvGfwHmiDialog;
class KvGfwScreen;
QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

/**
 * Creates objects of one class for a plug-in's class factory. The kind says which of the
 * three creation operations applies (10 dialog form, 11 panel form, 20 screen, ...).
 */
class KVGFW_EXPORT KvGfwCreatorBaseV2
{
public:
    explicit KvGfwCreatorBaseV2(const QString &className);
    virtual ~KvGfwCreatorBaseV2();

    virtual KvGfwScreen *createScreen(KvGfwHmiDialog *dialog, const QString &name) = 0;
    virtual QObject *createGuiComponent(QObject *parent, const QString &name) = 0;
    virtual QWidget *createWidget(QWidget *parent, const QString &name) = 0;
    virtual const QString &className() const;
    virtual long kind() const = 0;

    /// Number of creators that exist now (a plug-in destroys its creators with itself).
    static int instanceCount();

private:
    QString m_className;
};

/// Creator of a screen class T(KvGfwHmiDialog*, const QString&); kind 20.
template <class T>
class KvGfwScreenCreatorV2 : public KvGfwCreatorBaseV2
{
public:
    explicit KvGfwScreenCreatorV2(const QString &className) : KvGfwCreatorBaseV2(className) {}
    KvGfwScreen *createScreen(KvGfwHmiDialog *dialog, const QString &name) override { return new T(dialog, name); }
    QObject *createGuiComponent(QObject *, const QString &) override { return nullptr; }
    QWidget *createWidget(QWidget *, const QString &) override { return nullptr; }
    long kind() const override { return 20; }
};

/// Creator of a dialog-form class T(QWidget*, const QString&, Qt::WindowFlags); kind 10.
template <class T>
class KvGfwDialogFormCreatorV2 : public KvGfwCreatorBaseV2
{
public:
    explicit KvGfwDialogFormCreatorV2(const QString &className) : KvGfwCreatorBaseV2(className) {}
    KvGfwScreen *createScreen(KvGfwHmiDialog *, const QString &) override { return nullptr; }
    QObject *createGuiComponent(QObject *, const QString &) override { return nullptr; }
    QWidget *createWidget(QWidget *parent, const QString &name) override { return new T(parent, name, Qt::WindowFlags()); }
    long kind() const override { return 10; }
};
