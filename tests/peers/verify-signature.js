// Reads {request, credentials} from standard input, signs the request again with aws4, and fails when that differs.
const { request, credentials } = JSON.parse(require('fs').readFileSync(0, 'utf8'))

const sent = request.headers.authorization
const signedNames = sent.match(/SignedHeaders=([^,]*)/)[1].split(';')
const headers = Object.fromEntries(signedNames.map(name => [name, request.headers[name]]))
const signer = new (require('aws4').RequestSigner)({ ...request, headers, doNotModifyHeaders: true }, credentials)
signer.datetime = request.headers['x-amz-date']

process.exitCode = sent === signer.authHeader() ? 0 : 1
