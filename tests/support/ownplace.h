// A test case in a place of its own: a new, empty working directory, and the user's settings in
// a folder of their own, so that no case sees another's default.txt or settings, nor the real
// user's. Made in init(), removed in cleanup(): the working directory is the one before again.
#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace tarvo::test {

class OwnPlace
{
public:
    OwnPlace() : m_previous(QDir::currentPath())
    {
        m_entered = m_dir.isValid() && m_settings.isValid() && QDir::setCurrent(m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }
    ~OwnPlace() { QDir::setCurrent(m_previous); }
    OwnPlace(const OwnPlace &) = delete;
    OwnPlace &operator=(const OwnPlace &) = delete;

    // Whether both folders were made and the case works in the new one.
    bool isEntered() const { return m_entered; }
    // The folder of the case's user settings.
    QString settingsPath() const { return m_settings.path(); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
    QTemporaryDir m_settings;
    bool m_entered = false;
};

} // namespace tarvo::test
