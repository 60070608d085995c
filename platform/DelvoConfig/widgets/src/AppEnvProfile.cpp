/*
 * Stores the entries as text under one section of a QSettings store, chosen by the organisation
 * and application names. The object holds only these names; a settings object is opened for each
 * call, so two profiles with equal names share their values.
 */
#include <DelvoConfig/AppEnvProfile.h>

#include <mfcwnd/QtText.h>

#include <QSettings>

const char* const CAppEnvProfile::kSection = "Environment";

CAppEnvProfile::CAppEnvProfile(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName)
    : m_strOrganisation(lpszRegistryKey != nullptr && *lpszRegistryKey != 0 ? QStr(lpszRegistryKey) : QString("MorvekIT")),
      m_strApplication(QStr(lpszAppName))
{
}

BOOL CAppEnvProfile::Read(LPCTSTR lpszKey, CString& strValue) const
{
	QSettings s(m_strOrganisation, m_strApplication);
	const QVariant v = s.value(QString(kSection) + "/" + QStr(lpszKey));
	// An invalid variant means that the key is absent; strValue is then left untouched.
	if (!v.isValid())
		return FALSE;
	strValue = CStr(v.toString());
	return TRUE;
}

void CAppEnvProfile::Write(LPCTSTR lpszKey, LPCTSTR lpszValue)
{
	// A failed write is ignored, as the class library's profile does.
	QSettings s(m_strOrganisation, m_strApplication);
	s.setValue(QString(kSection) + "/" + QStr(lpszKey), QStr(lpszValue));
	// Written out at once rather than left to a later flush.
	s.sync();
}

void CAppEnvProfile::RemoveAll()
{
	QSettings s(m_strOrganisation, m_strApplication);
	s.remove(kSection);
	s.sync();
}

void DelvoUseAppEnvProfile(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName)
{
	CEnvRegist::SetProfile(std::make_shared<CAppEnvProfile>(lpszRegistryKey, lpszAppName));
}
