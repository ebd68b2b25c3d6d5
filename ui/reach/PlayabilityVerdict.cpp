#include "reach/PlayabilityVerdict.h"

namespace kvo::ui {
namespace {

using kvo::RunEnd;
using kvo::RunEndCause;

constexpr int kMapColumns = kvo::MapSize::kMapColumns;

// "na coluna 29", or "no mapa 2, coluna 29" on a level of several maps; `column` from 0.
QString atColumn(int column, const kvo::MapSize& size) {
    if (size.columns() <= kMapColumns) return QStringLiteral("na coluna %1").arg(column + 1);
    return QStringLiteral("no mapa %1, coluna %2")
        .arg(column / kMapColumns + 1)
        .arg(column % kMapColumns + 1);
}

QString counted(int n, const char* one, const char* many) {
    return QStringLiteral("%1 ").arg(n) + QString::fromUtf8(n == 1 ? one : many);
}

// What ends the run, in a word or a few; empty where the check names nothing.
QString causeText(const RunEnd& end) {
    switch (end.cause) {
    case RunEndCause::Lava:
        return QStringLiteral("lava");
    case RunEndCause::Spikes:
        return QStringLiteral("espinhos");
    case RunEndCause::Wall:
        return QStringLiteral("parede de %1 de altura").arg(end.last.row - end.first.row + 1);
    case RunEndCause::LowCeiling:
        return QStringLiteral("teto baixo demais");
    case RunEndCause::Gap:
        return QString::fromUtf8("vão de ") +
               counted(end.last.column - end.first.column + 1, "coluna", "colunas");
    case RunEndCause::Bottom:
        return QString::fromUtf8("abismo até o fim");
    case RunEndCause::NoStand:
    case RunEndCause::Unknown:
        break;
    }
    return {};
}

QString notPlayable(const QString& why) { return QString::fromUtf8("Jogável: não: ") + why; }

QString runEndText(const RunEnd& end, const kvo::ReachModel& model, const kvo::MapSize& size) {
    if (end.cause == RunEndCause::NoStand) {
        QString text = QString::fromUtf8("não há chão para começar");
        if (model.startColumn) text += QLatin1Char(' ') + atColumn(*model.startColumn, size);
        return text;
    }
    const QString cause = causeText(end);
    return QStringLiteral("a corrida termina ") + atColumn(end.column, size) +
           (cause.isEmpty() ? QString() : QStringLiteral(" (") + cause + QLatin1Char(')'));
}

} // namespace

QString playabilityVerdict(const kvo::Reach& reach, const kvo::ReachModel& model,
                           const kvo::MapSize& size) {
    if (!reach.finishable) return notPlayable(runEndText(*reach.runEnd, model, size));
    if (reach.bonuses.empty()) return QString::fromUtf8("Jogável: sim, sem bônus");
    return QString::fromUtf8("Jogável: sim, %1 de %2 bônus")
        .arg(reach.reachableBonuses())
        .arg(reach.bonuses.size());
}

QString startBeyondMapVerdict(int startColumn) {
    return notPlayable(
        QString::fromUtf8("a coluna inicial %1 passa do fim do mapa").arg(startColumn + 1));
}

QString checkedAloneNote(const CurrentFile& file, const kvo::MapSize& size) {
    const bool alone =
        file.joinedMap && size.columns() < file.joinedMap->maps * kvo::MapSize::kMapColumns;
    return alone ? QString::fromUtf8(" — só este mapa") : QString();
}

} // namespace kvo::ui
