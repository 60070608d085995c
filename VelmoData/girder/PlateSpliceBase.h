#pragma once
// Dimensions of a bolted splice: four groups of values, one per plate
// group (upper flange u, lower flange d, web moment plates m, web shear
// plate s), and the bolt.  Base of the girder field splice and of the
// cross beam, which uses the same groups for its bracket and web splices.
// A count (B, E) is a number of pitches: a row has count + 1 bolts.
//
// Archive (SerializeSpliceBase, version 2): the Bx-object part, int
// version, then uA uB uC uC1 uD uG uT uL dA / dB dC dC1 dD dG dT dL mA /
// mB mC mC1 mD mT mL mE mF mW / sA sB sC sC1 sT sL sE sF / (version 2) sE1
// sF1 / sW dBoltSize ZzsBoltSize / uE uF uW dE dF dW uWidth dWidth mWidth
// mG / (version 1) sL1 / (version 2) web type.  Counts are ints, the rest
// doubles, the bolt size a text.

#include "VelmoData/girder/MemberMark.h"
#include "VelmoData/bridge/PlateBxObject.h"

class CPlateSpliceBase : public CPlateBxObject
{
public:
	static constexpr int kVersion = 2;
	// Member kinds of the splice bolts in the member section table.
	static constexpr long kMarkBujeBoltUpper = member_mark::kSpliceUpperBolt;
	static constexpr long kMarkBujeBoltLower = member_mark::kSpliceLowerBolt;
	static constexpr long kMarkBujeBoltWeb = member_mark::kSpliceWebBolt;

	CPlateSpliceBase();
	~CPlateSpliceBase() override;
	CPlateSpliceBase(const CPlateSpliceBase&) = delete;
	// The Bx-object part and every value except the three entered widths.
	CPlateSpliceBase& operator=(const CPlateSpliceBase& obj);
	// Every value but the three entered widths, the bolt size as text.
	bool operator==(const CPlateSpliceBase& obj) const;
	bool operator!=(const CPlateSpliceBase& obj) const { return !(*this == obj); }

	void SerializeSpliceBase(CArchive& ar);

	// Both flange splices are defined.
	BOOL IsTrue() const;

	// Bolt lengths of the groups (the plain getters without an argument
	// give the entered lengths) for a grip of the group's two plates plus
	// dExtra (the joined plates): the entered length, or the bolt table's
	// when bolt lengths are computed and the table holds the bolt; 0
	// without plates.
	double GetuL(double dExtra) const;
	double GetdL(double dExtra) const;
	double GetmL(double dExtra) const;
	double GetsL(double dExtra) const;

#define VELMO_SPLICE_VALUE(type, name)            \
	type Get##name() const { return name; }       \
	void Set##name(type v)                        \
	{                                             \
		if (v == name)                            \
			return;                               \
		name = v;                                 \
		MarkChanged();                            \
	}
	VELMO_SPLICE_VALUE(double, uA)
	VELMO_SPLICE_VALUE(long, uB)
	VELMO_SPLICE_VALUE(double, uC)
	VELMO_SPLICE_VALUE(double, uC1)
	VELMO_SPLICE_VALUE(double, uD)
	VELMO_SPLICE_VALUE(double, uG)
	VELMO_SPLICE_VALUE(double, uT)
	VELMO_SPLICE_VALUE(double, uL)
	VELMO_SPLICE_VALUE(long, uE)
	VELMO_SPLICE_VALUE(double, uF)
	VELMO_SPLICE_VALUE(double, uW)
	VELMO_SPLICE_VALUE(double, uWidth)
	VELMO_SPLICE_VALUE(double, dA)
	VELMO_SPLICE_VALUE(long, dB)
	VELMO_SPLICE_VALUE(double, dC)
	VELMO_SPLICE_VALUE(double, dC1)
	VELMO_SPLICE_VALUE(double, dD)
	VELMO_SPLICE_VALUE(double, dG)
	VELMO_SPLICE_VALUE(double, dT)
	VELMO_SPLICE_VALUE(double, dL)
	VELMO_SPLICE_VALUE(long, dE)
	VELMO_SPLICE_VALUE(double, dF)
	VELMO_SPLICE_VALUE(double, dW)
	VELMO_SPLICE_VALUE(double, dWidth)
	VELMO_SPLICE_VALUE(double, mA)
	VELMO_SPLICE_VALUE(long, mB)
	VELMO_SPLICE_VALUE(double, mC)
	VELMO_SPLICE_VALUE(double, mC1)
	VELMO_SPLICE_VALUE(double, mD)
	VELMO_SPLICE_VALUE(double, mG)
	VELMO_SPLICE_VALUE(double, mT)
	VELMO_SPLICE_VALUE(double, mL)
	VELMO_SPLICE_VALUE(long, mE)
	VELMO_SPLICE_VALUE(double, mF)
	VELMO_SPLICE_VALUE(double, mW)
	VELMO_SPLICE_VALUE(double, mWidth)
	VELMO_SPLICE_VALUE(double, sA)
	VELMO_SPLICE_VALUE(long, sB)
	VELMO_SPLICE_VALUE(double, sC)
	VELMO_SPLICE_VALUE(double, sC1)
	VELMO_SPLICE_VALUE(double, sT)
	VELMO_SPLICE_VALUE(double, sL)
	VELMO_SPLICE_VALUE(long, sE)
	VELMO_SPLICE_VALUE(double, sF)
	VELMO_SPLICE_VALUE(long, sE1)
	VELMO_SPLICE_VALUE(double, sF1)
	VELMO_SPLICE_VALUE(double, sW)
	VELMO_SPLICE_VALUE(double, dBoltSize)
#undef VELMO_SPLICE_VALUE
	CString GetZzsBoltSize() const { return ZzsBoltSize; }
	void SetZzsBoltSize(const CString& s)
	{
		if (s == ZzsBoltSize)
			return;
		ZzsBoltSize = s;
		MarkChanged();
	}
	long GetWebType() const { return m_nWebType; }
	void SetWebType(long n) { m_nWebType = n; }

	double uA;
	long uB;
	double uC;
	double uC1;
	double uD;
	double uG;
	double uT;
	double uL;
	double dA;
	long dB;
	double dC;
	double dC1;
	double dD;
	double dG;
	double dT;
	double dL;
	double mA;
	long mB;
	double mC;
	double mC1;
	double mD;
	double mG;
	double mT;
	double mL;
	long mE;
	double mF;
	double mW;
	double sA;
	long sB;
	double sC;
	double sC1;
	double sT;
	double sL;
	double sL1;
	long sE;
	double sF;
	long sE1;
	double sF1;
	double sW;
	double dBoltSize;
	CString ZzsBoltSize;
	long uE;
	double uF;
	double uW;
	double uWidth;
	long dE;
	double dF;
	double dW;
	double dWidth;
	double mWidth;
	long m_nWebType;

protected:
	// A changed value marks the record: data filled, modified, just modified.
	void MarkChanged()
	{
		SetDataFilled(TRUE);
		SetModify(TRUE);
		SetJustModified(TRUE);
	}
	double GetBoltLengthOf(double dEntered, long nMarkBuje, double dGrip) const;
};
