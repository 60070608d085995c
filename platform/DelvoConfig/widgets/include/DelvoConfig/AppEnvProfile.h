#pragma once
// The environment entries in the application's profile: the section
// "Environment" of the settings that the application object keeps under its
// registry key and program name (CWinApp::GetProfileString reads the same
// values), so that they survive a restart.

#include <DelvoConfig/EnvRegist.h>

#include <QString>

class CAppEnvProfile : public CEnvProfile
{
public:
	// An empty registry key is the class library's "MorvekIT".
	CAppEnvProfile(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName);

	BOOL Read(LPCTSTR lpszKey, CString& strValue) const override;
	void Write(LPCTSTR lpszKey, LPCTSTR lpszValue) override;
	void RemoveAll() override;

	static const char* const kSection;

private:
	QString m_strOrganisation;
	QString m_strApplication;
};

// Makes the application's profile the home of the environment entries.
void DelvoUseAppEnvProfile(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName);
