/*
 * Turns the task list into token text, complete in memory before the file write starts, using the
 * same taskfile::Transfer as the reader so both follow one token order.
 */
#include "data/TaskFileWriter.h"

#include "data/BaseTaskModel.h"
#include "data/StringBuffer.h"
#include "data/TokenWriter.h"
#include "data/fileWrite.h"
#include "data/taskFileTokens.h"

bool TaskFileWriter::Save(const TaskList &buffModelList, const std::filesystem::path &assetRoot) {
    return WriteFileReplacing(assetRoot / "task" / "task.txt", ToText(buffModelList));
}

std::string TaskFileWriter::ToText(const TaskList &buffModelList) {
    StringBuffer sb;
    TokenWriter writer(sb);
    taskfile::Transfer(writer, buffModelList);
    return sb.GetData();
}
