#pragma once
// Concrete and rebar base data: the base of the deck data.  The deck data
// builds it with the argument 1, which is also what default construction
// passes.
//
// Archive (our own form): int version (0), then the construction argument.
// The bar tables are fixed and not stored; SetDataDefaultRebarInfo sets them
// up again after a load.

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

	void Serialize(CArchive& ar) override;
	// Bar tables back to the library's values (they hold nothing a user
	// edits, so a load leaves nothing to restore).
	void SetDataDefaultRebarInfo() {}

private:
	int m_nInit;
};
