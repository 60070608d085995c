// The road of the curved sample bridge (6 girders, 5 spans) timed by its
// stages: velmo-road runs as a child on a copy of the committed sample, and
// each "stage NAME SECONDS s COUNT" line it prints becomes a counter
// ("first.sheets", "second.open", ...).  The benchmark's time is the whole
// run; the counters say where it went.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace
{
struct Stage
{
	std::string name;
	double dSeconds = 0.0;
};

// The stage lines of the driver's output, named by their pass: the stages
// up to "save" are the first pass, those after it the reopened project's.
std::vector<Stage> ReadStages(const QString& out)
{
	static const QRegularExpression line(R"(^stage\s+(\S+)\s+([0-9.]+)\s+s\b)");
	std::vector<Stage> stages;
	bool bSecond = false;
	for (const QString& text : out.split('\n'))
	{
		const QRegularExpressionMatch m = line.match(text);
		if (!m.hasMatch())
			continue;
		const QString name = m.captured(1);
		stages.push_back({(bSecond ? "second." : "first.") + name.toStdString(), m.captured(2).toDouble()});
		if (name == "save")
			bSecond = true;
	}
	return stages;
}

void BM_RoadStagesOfCurvedSample(benchmark::State& state)
{
	const QString sample = QStringLiteral(VELMO_SOURCE_ROOT "/data/samples/sample-curved.brp");
	if (!QFile::exists(sample))
	{
		state.SkipWithError("the curved sample is not committed");
		return;
	}
	for (auto _ : state)
	{
		QTemporaryDir work(QDir::temp().filePath("velmo road bench-XXXXXX"));
		const QString project = QDir(work.path()).filePath("sample-curved.brp");
		QFile::copy(sample, project);
		QProcess road;
		road.setProcessChannelMode(QProcess::SeparateChannels);
		road.start(QStringLiteral(VELMO_ROAD_EXE), {project, QDir(work.path()).filePath("out")});
		if (!road.waitForFinished(-1) || road.exitStatus() != QProcess::NormalExit || road.exitCode() == 2)
		{
			state.SkipWithError("velmo-road did not run the sample");
			return;
		}
		double dTotal = 0.0;
		for (const Stage& stage : ReadStages(QString::fromUtf8(road.readAllStandardOutput())))
		{
			state.counters[stage.name] = benchmark::Counter(stage.dSeconds);
			dTotal += stage.dSeconds;
		}
		state.SetIterationTime(dTotal);
	}
}
BENCHMARK(BM_RoadStagesOfCurvedSample)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace

BENCHMARK_MAIN();
