#pragma once
// Concrete and rebar base data: the base of the deck data.  The deck data
// builds it with the argument 1, which is also what default construction
// passes.

#include <mfc/Afx.h>

class CBasicConcInfo : public CObject
{
public:
	enum { kDefaultInit = 1 };

	CBasicConcInfo();
	explicit CBasicConcInfo(int nInit);
	~CBasicConcInfo() override;

	// The argument the object was built with.
	int GetInitArgument() const { return m_nInit; }

private:
	int m_nInit;
};
