#pragma once
// Member set at a cross-beam or vertical-stiffener Bx: its support kind,
// detail kind, type number and the member object of the detail kind (a
// cross beam for kind 0, a vertical bracing for kind 1).  The cross member
// data fills in the members and their archive.

#include "VelmoData/bridge/PlateBxObject.h"

class CSection : public CPlateBxObject
{
public:
	CSection();
	~CSection() override;
	CSection(const CSection&) = delete;
	CSection& operator=(const CSection& src);

	// Support kind: 0 abutment, 1 pier, any other value no support.
	long GetenType() const { return m_nenType; }
	void SetenType(long n) { m_nenType = n; }
	// Detail kind: -1 not set, 0 cross beam, 1 vertical bracing.
	long GetenDetType() const { return m_nenDetType; }
	void SetenDetType(long n) { m_nenDetType = n; }
	long GetenTypeNum() const { return m_nenTypeNum; }
	void SetenTypeNum(long n) { m_nenTypeNum = n; }
	// The member of the detail kind, owned; null when not generated.
	CPlateBxObject* GetMemberObject() const { return m_pMember; }
	void SetMemberObject(CPlateBxObject* pMember);

private:
	long m_nenType;
	long m_nenDetType;
	long m_nenTypeNum;
	CPlateBxObject* m_pMember;
};
