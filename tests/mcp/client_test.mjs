// Drives `corvalen mcp` with the official MCP TypeScript SDK over its stdio client transport, on a fixture
// home, data folder and Trash that `mcp_fixture` builds in a temporary folder.
// Usage: node client_test.mjs CORVALEN MCP_FIXTURE
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [corvalen, fixtureTool] = process.argv.slice(2);
if (!corvalen || !fixtureTool) {
    console.error("usage: node client_test.mjs CORVALEN MCP_FIXTURE");
    process.exit(64);
}
const here = new URL(".", import.meta.url).pathname;
if (!existsSync(join(here, "node_modules", "@modelcontextprotocol", "sdk"))) {
    console.error("The MCP SDK is not installed: run `make mcp-client` (or `make test`).");
    // Under `make test` the client was installed first: a missing SDK is a failure there, not a skip.
    process.exit(process.env.CORVALEN_REQUIRE_MCP_CLIENT === "1" ? 1 : 77);
}
const { Client } = await import("@modelcontextprotocol/sdk/client/index.js");
const { StdioClientTransport } = await import("@modelcontextprotocol/sdk/client/stdio.js");

const root = mkdtempSync(join(tmpdir(), "corvalen-mcp-"));
let passed = 0;
let failed = 0;

// Each check with the time it took, which tells a slow step from a stuck one on a busy machine.
async function check(name, body) {
    const start = performance.now();
    const took = () => `(${Math.round(performance.now() - start)} ms)`;
    try {
        await body();
        passed += 1;
        console.log(`ok - ${name} ${took()}`);
    } catch (error) {
        failed += 1;
        console.log(`not ok - ${name} ${took()}\n${error.stack ?? error}`);
    }
}

const fixture = JSON.parse(execFileSync(fixtureTool, [root], { encoding: "utf8" }));
const transport = new StdioClientTransport({
    command: corvalen,
    args: ["mcp"],
    env: {
        HOME: fixture.home,
        XDG_DATA_HOME: fixture.xdgDataHome,
        XDG_CONFIG_HOME: fixture.xdgConfigHome,
        PATH: process.env.PATH ?? "/usr/bin:/bin",
        LANG: "C.UTF-8",
    },
    stderr: "inherit",
});
const client = new Client({ name: "corvalen-test-client", version: "1.0.0" });
// The SDK gives up on a request after a minute; a busy machine may take longer to hash a copy. The test's
// own time limit (tests/CMakeLists.txt) still ends a server that never answers.
const patient = { timeout: 600_000 };
const call = (params) => client.callTool(params, undefined, patient);

try {
    await check("initialize", async () => {
        await client.connect(transport, patient);
        const info = client.getServerVersion();
        assert.equal(info.name, "corvalen");
        assert.equal(info.title, "Corvalen");
        assert.match(client.getInstructions() ?? "", /^Corvalen maps this computer's disk/);
        assert.deepEqual(client.getServerCapabilities(), { tools: { listChanged: false } });
    });

    await check("tools/list", async () => {
        // The SDK validates the result against its schema before it hands it over.
        const { tools } = await client.listTools(undefined, patient);
        assert.deepEqual(
            tools.map((t) => t.name),
            ["disk_status", "scan_disk", "list_cleanup_suggestions", "biggest_folders", "large_files",
             "ai_models", "dev_projects", "find_duplicates", "system_data", "docker_status", "disk_history",
             "move_to_trash", "list_apps", "uninstall_app", "undo_trash"],
        );
        const move = tools.find((t) => t.name === "move_to_trash");
        assert.deepEqual(move.inputSchema.required, ["paths"]);
        assert.equal(move.annotations.destructiveHint, true);
        const uninstall = tools.find((t) => t.name === "uninstall_app");
        assert.deepEqual(uninstall.inputSchema.required, []);
        assert.deepEqual(tools.filter((t) => t.annotations.destructiveHint).map((t) => t.name),
                         ["move_to_trash", "uninstall_app"]);
        for (const tool of tools) {
            assert.equal(tool.inputSchema.additionalProperties, false);
            assert.equal(tool.annotations.idempotentHint, tool.annotations.readOnlyHint);
        }
    });

    await check("disk_status", async () => {
        const result = await call({ name: "disk_status", arguments: {} });
        assert.equal(result.isError, false);
        const status = result.structuredContent;
        assert.deepEqual(JSON.parse(result.content[0].text), status);
        assert.equal(status.disk.total, fixture.diskTotal);
        assert.equal(status.safe_to_clean_bytes, fixture.safeBytes);
        assert.match(status.scanned_at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
        assert.ok(Array.isArray(status.biggest_areas));
    });

    await check("biggest_folders", async () => {
        const result = await call({ name: "biggest_folders", arguments: { limit: 5 } });
        assert.equal(result.isError, false);
        const folders = result.structuredContent;
        assert.equal(folders.path, fixture.home);
        assert.ok(folders.children.length > 0 && folders.children.length <= 5);
        const sizes = folders.children.map((c) => c.size);
        assert.deepEqual(sizes, [...sizes].sort((a, b) => b - a));
    });

    await check("ai_models", async () => {
        const result = await call({ name: "ai_models", arguments: {} });
        assert.equal(result.isError, false, result.content[0].text);
        assert.deepEqual(result.structuredContent,
                         { total_bytes: 0, stored_twice_bytes: 0, models: [], duplicates: [] });
    });

    await check("find_duplicates on a folder", async () => {
        const result = await call({
            name: "find_duplicates",
            arguments: { folder: fixture.duplicatesFolder, min_size_mb: 1 },
        });
        assert.equal(result.isError, false, result.content[0].text);
        const found = result.structuredContent;
        assert.equal(found.group_count, 1);
        assert.deepEqual([...found.groups[0].files].sort(),
                         [`${fixture.duplicatesFolder}/one.bin`, `${fixture.duplicatesFolder}/two.bin`]);
        assert.equal(found.groups[0].file_size, 2 * 1048576);
        assert.equal(found.truncated, undefined);

        const refused = await call({ name: "find_duplicates", arguments: { folder: "~/Library" } });
        assert.equal(refused.isError, true);
        assert.match(refused.content[0].text, /^Only folders inside your home folder/);
    });

    await check("find_duplicates of the last scan", async () => {
        // The copies take different room on the disk; the sparse one is no copy.
        const result = await call({ name: "find_duplicates", arguments: {} });
        assert.equal(result.isError, false, result.content[0].text);
        const found = result.structuredContent;
        assert.equal(found.group_count, 1, JSON.stringify(found));
        assert.deepEqual([...found.groups[0].files].sort(), [...fixture.scanCopies].sort());
        assert.equal(found.groups[0].file_size, fixture.scanCopySize);
    });

    await check("list_apps", async () => {
        const result = await call({ name: "list_apps", arguments: {} });
        assert.equal(result.isError, false, result.content[0].text);
        const listed = result.structuredContent;
        const app = listed.apps.find((a) => a.path === fixture.app);
        assert.ok(app, JSON.stringify(listed.apps));
        assert.equal(app.bundle_id, "com.example.sketchpad");
        assert.equal(app.version, "3.1");
        assert.equal(app.not_removable, undefined);
        assert.ok(Array.isArray(listed.leftovers_of_removed_apps));
    });

    await check("lines that are no request, a tool call without a name, and ids of any number", async () => {
        const env = { HOME: fixture.home, XDG_DATA_HOME: fixture.xdgDataHome, XDG_CONFIG_HOME: fixture.xdgConfigHome,
                      PATH: process.env.PATH ?? "/usr/bin:/bin", LANG: "C.UTF-8" };
        const sent = ["[]", '[{"jsonrpc":"2.0","id":1,"method":"ping"}]', "5", '"ping"', "null", "not json",
                      '{"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"arguments":{}}}',
                      '{"jsonrpc":"2.0","id":18446744073709551616,"method":"ping"}',
                      '{"jsonrpc":"2.0","id":1.0,"method":"ping"}'];
        const lines = execFileSync(corvalen, ["mcp"], { input: sent.join("\n") + "\n", env, encoding: "utf8" })
            .trim().split("\n");
        assert.equal(lines.length, sent.length, lines.join("\n"));
        const answers = lines.map((line) => JSON.parse(line));
        for (const answer of answers.slice(0, 5))
            assert.deepEqual(answer, { jsonrpc: "2.0", id: null, error: { code: -32600, message: "Invalid Request" } });
        assert.equal(answers[5].error.code, -32700);
        assert.equal(answers[6].result.isError, true);
        assert.match(answers[6].result.content[0].text, /name is missing/);
        // JSON.parse would read both as other numbers: the text is what the client matches.
        assert.match(lines[7], /"id":18446744073709551616[,}]/);
        assert.match(lines[8], /"id":1\.0[,}]/);
    });

    await check("unknown tool", async () => {
        const result = await call({ name: "make_coffee", arguments: {} });
        assert.equal(result.isError, true);
        assert.equal(result.content[0].text, "Unknown tool make_coffee");
    });

    await check("arguments that do not fit the schema", async () => {
        const wrong = await call({ name: "undo_trash", arguments: { batch: 12345 } });
        assert.equal(wrong.isError, true);
        assert.equal(wrong.content[0].text, "batch must be a string, not a number.");
        const unknown = await call({ name: "list_cleanup_suggestions", arguments: { safety: "dangerous" } });
        assert.equal(unknown.isError, true);
        assert.equal(unknown.content[0].text, 'safety must be "safe" or "review".');
    });

    await check("move_to_trash preview, confirmation and undo", async () => {
        const paths = [fixture.trashable, fixture.notSuggested];
        const preview = await call({ name: "move_to_trash", arguments: { paths } });
        assert.equal(preview.isError, false);
        const p = preview.structuredContent;
        assert.equal(p.preview, true);
        assert.deepEqual(p.would_move.map((w) => w.path), [fixture.trashable]);
        assert.deepEqual(p.refused, [{ path: fixture.notSuggested, reason: "Not a cleanup suggestion from the last scan" }]);
        assert.ok(existsSync(fixture.trashable), "a preview moves nothing");

        const unconfirmed = await call({
            name: "move_to_trash",
            arguments: { paths: [fixture.trashable], confirm: true, preview_token: p.preview_token },
        });
        assert.equal(unconfirmed.isError, true);
        assert.match(unconfirmed.content[0].text, /^Preview first/);

        const confirmed = await call({
            name: "move_to_trash",
            arguments: { paths: [...paths].reverse(), confirm: true, preview_token: p.preview_token },
        });
        assert.equal(confirmed.isError, false, confirmed.content[0].text);
        const c = confirmed.structuredContent;
        assert.deepEqual(c.moved.map((m) => m.path), [fixture.trashable]);
        assert.equal(c.freed_bytes, c.moved[0].size);
        assert.ok(!existsSync(fixture.trashable), "the item left its place");
        assert.match(c.note, /undo_trash/);

        const undo = await call({ name: "undo_trash", arguments: { batch: c.batch } });
        assert.equal(undo.isError, false, undo.content[0].text);
        assert.deepEqual(undo.structuredContent, { restored: [fixture.trashable], not_restored: [] });
        assert.ok(existsSync(fixture.trashable), "the item is back");
    });
} finally {
    await client.close().catch(() => {});
    rmSync(root, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
